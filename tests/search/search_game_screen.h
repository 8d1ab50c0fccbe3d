#pragma once
// The Search game screen as the program opens it, headless: the app started on its real
// resources up to the mode selection, Search prepared as choosing it does, and "Game_Sea" loaded
// on a puzzle; helpers drag across a word's cells as a finger would and tap what dialogs show.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/share_class.h"
#include "search/char_view.h"
#include "search/game_generator.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/serch_data.h"
#include "search/ui_game.h"
#include "services/jinbi.h"

namespace searchtest {

// The app's resources without the stand-ins' overlay: an advert does not wait for its Close.
inline enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options = enginetest::appOptions();
    options.overlay = false;
    return options;
}

class SearchGameScreen {
public:
    explicit SearchGameScreen(Theme theme = Theme::Ocean) : theme_(theme) { startApp(); }

    // The app up to the selection, then Search prepared as choosing it does.
    void startApp() {
        h.start();
        EXPECT_TRUE(h.runUntilScene("SelectMode"));
        ShareClass::theme = theme_;
        h.services().prepareGame(frame::GameMode::Search);
    }
    // A new process on the same data folder, back at the selection with Search prepared.
    void restartApp() {
        h.restart();
        startApp();
    }

    // Opens the puzzle with this running number and waits until its cells have started.
    bool open(int level) {
        search::scenes::openGameScreen(level);
        return waitForGame();
    }
    bool waitForGame() {
        if (!h.runUntilScene("Game_Sea")) return false;
        h.frame();
        return game() != nullptr && !game()->AnswerWords().empty();
    }

    UIGame* game() { return UIGame::Instance.get(); }
    const GameGenerator& generator() { return game()->gamePrsenter->generator(); }
    CharView& cell(int x, int y) { return *game()->GetCharView({x, y}); }
    engine::Vec2 screenOf(int x, int y) { return h.ui().screenPointOf(cell(x, y).object()); }

    // Drags from the word's first cell to its last and lets go.
    void dragWord(const std::string& word) {
        const auto at = generator().GetAnswerPosition(word);
        ASSERT_TRUE(at.has_value()) << word;
        h.drag({screenOf((*at)[0], (*at)[1]), screenOf((*at)[2], (*at)[3])});
    }

    std::string text(const std::string& path) {
        const engine::Object* o = h.find(path);
        const engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no label at " + path + ">";
    }
    std::string clock() { return text("gameView/gameTool/gameToolInfo/time"); }

    // The path of an object, for tapping it.
    static std::string pathOf(const engine::Object& o) {
        std::string path = o.name();
        for (const engine::Object* p = o.parent(); p; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }
    // The current dialog's child at `relative`, tapped; false without a dialog or child.
    bool tapInDialog(const std::string& relative) {
        Dialog* dialog = DialogManager::CurrentDialog();
        if (!dialog) {
            ADD_FAILURE() << "no dialog to tap " << relative << " in";
            return false;
        }
        const engine::Object* child = dialog->object().find(relative);
        if (!child) {
            ADD_FAILURE() << "the dialog has no " << relative;
            return false;
        }
        return h.tap(pathOf(*child));
    }
    template <typename D>
    D* current() {
        return dynamic_cast<D*>(DialogManager::CurrentDialog());
    }

    engine::Preferences& prefs() { return h.prefs(); }
    int balance() { return prefs().getInt(jinbi::kBalanceKey, 0); }

    enginetest::AppHarness h{appResources()};

private:
    Theme theme_;
};

}  // namespace searchtest

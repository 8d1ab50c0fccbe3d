#pragma once
// The Cross level screen in the app harness (the app's resources, statics as in a fresh process):
// English as the Cross language, and helpers that swipe words across the wheel's letters as a
// finger would.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "cross/core/vx_game_controller.h"
#include "cross/core/vx_hint_buttons.h"
#include "cross/core/vx_letter_btn.h"
#include "cross/core/vx_lines.h"
#include "cross/core/vx_tishi.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_play_pref_constant.h"
#include "cross/model/vx_share_class.h"
#include "cross/scenes/cross_scenes.h"
#include "cross/screens/vx_language_dialog.h"
#include "cross/screens/vx_purchase_dialog.h"
#include "engine/device/device_services.h"
#include "engine/io/text.h"
#include "engine/ui/ui.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"
#include "screen_rects.h"
#include "services/ad.h"
#include "services/vx_coin_recorder.h"

namespace crosstest {

// The name these tests used for the shared reset.
inline void resetCrossStatics() {
    enginetest::resetAppStatics();
}

inline enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

class CrossScreen {
public:
    // The word-definition and fly-bonus tutorials, which hold the wheel until tapped away, count
    // as seen unless a test asks for them.
    explicit CrossScreen(Theme theme = Theme::Ocean, bool tutorialsSeen = true)
        : theme_(theme), tutorialsSeen_(tutorialsSeen) {
        attach();
    }
    CrossScreen(const CrossScreen&) = delete;
    CrossScreen& operator=(const CrossScreen&) = delete;

    engine::Preferences& prefs() { return h.engine().prefs(); }
    Model::vx_GameDataManager& data() { return *Model::vx_GameDataManager::Instance(); }

    // The level screen at `level`, as the level list opens it, with the guide seen; then the
    // cells sweep in and the wheel grows.
    void open(int level) {
        vx_ShareClass::level = level;
        SceneLoader::LoadScene("Game_Cro");
        settle();
    }
    void settle() { h.step(1.6); }

    vx_GameController* control() { return vx_GameController::gam.get(); }
    LevelItem& level() { return *control()->levelItem(); }
    vx_GameBoard& board() { return *control()->gameBoard.get(); }
    vx_xsText& display() { return *control()->xText.get(); }

    std::vector<vx_LetterBtn*> buttons() {
        std::vector<vx_LetterBtn*> out;
        for (const auto& b : control()->_letterBtnList)
            if (vx_LetterBtn* button = b.get()) out.push_back(button);
        return out;
    }
    // The wheel's buttons that spell `word`, each used once; empty when the wheel cannot.
    std::vector<vx_LetterBtn*> spell(const std::string& word) {
        std::vector<vx_LetterBtn*> left = buttons();
        std::vector<vx_LetterBtn*> path;
        for (char32_t c : engine::culture::toCodePoints(word)) {
            const std::string letter = engine::culture::toUtf8(std::u32string(1, c));
            auto it = std::find_if(left.begin(), left.end(), [&](vx_LetterBtn* b) {
                return engine::culture::equalsOrdinalIgnoreCase(b->tvalue(), letter);
            });
            if (it == left.end()) return {};
            path.push_back(*it);
            left.erase(it);
        }
        return path;
    }
    engine::Vec2 pointOf(const engine::Object& o) const { return h.ui().screenPointOf(o); }
    // Presses the first letter, slides over the others one frame each, lets go on the last.
    void swipe(const std::string& word) {
        std::vector<engine::Vec2> points;
        for (vx_LetterBtn* b : spell(word)) points.push_back(pointOf(b->object()));
        ASSERT_EQ(points.size(), engine::culture::toCodePoints(word).size()) << word;
        h.drag(points);
    }
    // A word the wheel can spell that is no word of the level and no bonus word, of `length`.
    std::string nonWord(std::size_t length) {
        std::string letters;
        for (vx_LetterBtn* b : buttons()) letters += b->tvalue();
        const std::u32string cps = engine::culture::toCodePoints(letters);
        std::u32string pick = cps.substr(0, std::min(length, cps.size()));
        do {
            const std::string w = engine::culture::toUtf8(pick);
            bool known = level().GetPuzzleItem(w) != nullptr;
            if (level().BonusWordList)
                for (const std::string& b : *level().BonusWordList)
                    known = known || engine::culture::equalsOrdinalIgnoreCase(b, w);
            if (!known) return w;
        } while (std::next_permutation(pick.begin(), pick.end()));
        return {};
    }
    bool toastShows() {
        vx_tishi* t = vx_tishi::single.get();
        return t && t->object().activeSelf();
    }
    std::string savedPlay() {
        return prefs().getString(vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(vx_LanguageType::US),
                                 "");
    }

    // A new process on the same data folder, as a restart of the app.
    void restart() {
        h.restart();
        attach();
    }

    enginetest::AppHarness h{appResources()};
    // The names these tests used before the harness held these.
    enginetest::Held<engine::DeviceServices, &enginetest::Harness::device> device{&h};
    enginetest::Held<engine::Ui, &enginetest::Harness::ui> ui{&h};

private:
    void attach() {
        ShareClass::theme = theme_;
        cross::scenes::registerCrossScenes(h.world());
        Model::vx_GameDataManager* manager = Model::vx_GameDataManager::Instance();
        // As the Cross home's first visit leaves it; before it every load of the level data takes
        // the system's language again.
        if (manager->IsFirstIn()) manager->SetFirstIn("1/1/2026");
        manager->languageType(vx_LanguageType::US);
        manager->SetHelpShowed();
        if (tutorialsSeen_) {
            manager->SetWordDefinationShowed();
            manager->SetFlyBonusTutorialShowed();
        }
        // The strategy file, as the start-up applies it.
        std::optional<Model::Data::vx_UpdateConfig> config =
            Model::Data::vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/cross_config");
        if (config) Model::vx_GameStrady::Instance()->_strategy(std::move(config->strategy));
        ReadPuzzle_Cro::Instance();
    }

    Theme theme_;
    bool tutorialsSeen_;
};

// The round buttons in the columns either side of the wheel, under "UICanvas", shown or not.
inline constexpr const char* kSideButtons[] = {
    "Shuffle",    "BonusWords", "LetterCount", "Dictionary", "Hint", "SuperHintHolder/SuperHint",
    "FillLetter", "TestObjs"};

// Each side button on the screen in pixels, taken with its price tag or badge.
inline enginetest::NamedRects sideButtonRects(CrossScreen& s) {
    enginetest::NamedRects out;
    const engine::Object* canvas = s.h.find("UICanvas");
    for (const char* path : kSideButtons) {
        const engine::Object* button = canvas ? canvas->find(path) : nullptr;
        EXPECT_NE(button, nullptr) << path;
        if (!button) continue;
        engine::Rect all = enginetest::onScreen(s.h.ui(), *button);
        for (const char* part : {"Price", "LeftCountPrice", "Count"})
            if (const engine::Object* tag = button->find(part)) {
                const engine::Rect r = enginetest::onScreen(s.h.ui(), *tag);
                all = engine::Rect::fromMinMax(
                    {std::min(all.x, r.x), std::min(all.y, r.y)},
                    {std::max(all.xMax(), r.xMax()), std::max(all.yMax(), r.yMax())});
            }
        out.emplace_back(path, all);
    }
    return out;
}

// The level screen at `level` as the latest level, every tutorial of the helps seen and the
// balance at `coins`, so each help is offered for coins.
inline void openWithHelpsPaid(CrossScreen& s, int level, int coins) {
    s.data().SetLatestLevel(level);
    s.data().SetHintTutorialShowed();
    s.data().SetSuperHintTutorialShowed();
    s.data().SetFillLetterTutorialShowed();
    s.data().SetLetterLeftCountTutorialShowed();
    s.data().SetCoins(coins);
    s.open(level);
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get()) counter->UpdateCoins();
}

// The skip offer: one wrong word short of the strategy's count, then one more; the dialog, or
// none when it did not open.
inline vx_PurchaseDialog* offerSkip(CrossScreen& s) {
    const auto& skip = Model::vx_GameStrady::Instance()->GetUser().skip_level;
    s.control()->_connectWordErrorCount =
        static_cast<int>(s.level().PuzzleItems.size()) * skip.show_after_wrong_times_multi.front() -
        1;
    s.swipe(s.nonWord(3));
    return s.h.world().findObjectOfType<vx_PurchaseDialog>();
}

}  // namespace crosstest

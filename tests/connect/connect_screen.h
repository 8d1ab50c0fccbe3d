#pragma once
// The Connect level screen as the program opens it, headless: the app started on its real
// resources up to the mode selection, Connect prepared as choosing it does, and the level
// screen loaded; helpers trace a word across the wheel's keys as a finger would.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connect/connect_util.h"
#include "connect/key_btn.h"
#include "connect/read_puzzle_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/space_game_control.h"
#include "connect/valuebtn.h"
#include "engine/io/text.h"
#include "frame/util/text_split.h"
#include "services/scjinbi.h"
#include "startup_world.h"

namespace connecttest {

// Drags across the wheel's keys that spell `word` and lets go; false when the wheel cannot spell
// it.
inline bool traceWord(apptest::StartupWorld& w, space_GameControl& game, const std::string& word) {
    std::vector<engine::Vec2> points;
    std::vector<const keyBtn*> used;
    for (char32_t letter : engine::culture::toCodePoints(word)) {
        const keyBtn* found = nullptr;
        for (const auto& handle : game.keylist) {
            const keyBtn* key = handle.get();
            if (!key || std::find(used.begin(), used.end(), key) != used.end()) continue;
            if (engine::culture::toCodePoints(key->tvalue()) == std::u32string(1, letter)) {
                found = key;
                break;
            }
        }
        if (!found) return false;
        used.push_back(found);
        points.push_back(w.ui->screenPointOf(found->object()));
    }
    w.h.drag(points);
    w.h.frame();
    return true;
}

class ConnectScreen {
public:
    explicit ConnectScreen(Theme theme = Theme::Ocean) {
        w.start();
        EXPECT_TRUE(w.runUntilSelect());
        ShareClass::theme = theme;
        connect::scenes::registerConnectScenes(w.world());
        w.h.services().prepareGame(frame::GameMode::Connect);
        // The first-run help and remove-ads offer are other screens' business.
        prefs().setInt(space_GameControl::kHelpKey, 1);
    }
    ~ConnectScreen() {
        keyBtn::keys.clear();
        keyBtn::press = false;
        ShareClass::guan = -1;
        ShareClass::Epanlf = false;
    }

    engine::Preferences& prefs() { return w.prefs(); }
    enginetest::Harness& h() { return w.h; }

    // Opens the level and waits until its wheel is placed.
    bool open(int level) {
        connect::scenes::openLevelScreen(level);
        for (int i = 0; i < 240; ++i) {
            h().frame();
            space_GameControl* c = space_GameControl::Instance.get();
            if (c && !c->keylist.empty() && !connect::tweens().isTweening(keyPanel())) return true;
        }
        return false;
    }
    const engine::Object* keyPanel() { return h().find("Canvas/Wheel"); }
    space_GameControl& game() { return *space_GameControl::Instance.get(); }

    bool trace(const std::string& word) { return traceWord(w, game(), word); }

    int balance() { return prefs().getInt(scjinbi::kBalanceKey, 0); }

    apptest::StartupWorld w;
};

// A level whose answers include its special word and whose bonus list holds a word that is no
// answer, from `from` on in the current language.
inline int levelWithSpecialAndBonus(int from) {
    for (int level = from; level < static_cast<int>(ReadPuzzle_Con::levelword.size()); ++level) {
        ReadPuzzle_Con::readGuan(level);
        if (!ReadPuzzle_Con::sW || !ReadPuzzle_Con::moreW) continue;
        const std::string& line = ReadPuzzle_Con::puzzleW;
        const std::string answers = ";" + line.substr(line.find('-') + 1) + ";";
        if (answers.find(";" + engine::culture::toUpper(*ReadPuzzle_Con::sW) + ";") ==
            std::string::npos)
            continue;
        for (const std::string& bonus : frame::split(*ReadPuzzle_Con::moreW, ';'))
            if (!bonus.empty() && answers.find(";" + bonus + ";") == std::string::npos)
                return level;
    }
    return -1;
}

}  // namespace connecttest

#pragma once
// The Riddle level screen in the app harness (the real resources, statics as in a fresh process):
// the sprite table loaded, the level data read (with the few levels the tests draw pinned), and
// helpers that trace blocks by dragging across their centres as a finger would.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/core/world.h"
#include "engine/device/device_services.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/device_link.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "riddle/ablock.h"
#include "riddle/game_control.h"
#include "riddle/guanbtn.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/value_obj.h"
#include "riddle_data.h"

namespace riddletest {

inline enginetest::HarnessOptions realResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = appResources();
    return options;
}

class RiddleScreen {
public:
    explicit RiddleScreen(Theme theme = Theme::Ocean) {
        ShareClass::theme = theme;
        DialogManager::Init();
        enginetest::loadGameResources(h);
        riddle::scenes::registerRiddleScenes(h.world());
        ReadPuzzle_Rid::Init();
        describedLevels();
    }
    RiddleScreen(const RiddleScreen&) = delete;
    RiddleScreen& operator=(const RiddleScreen&) = delete;

    // Levels 9 to 12 as the screen tests draw them, whatever words the generated data holds
    // there: 9 the four-letter CHEW, 10 COD and NEEDLE, 11 OAK and CACTUS, 12 ACUMEN and MUM with
    // ACUMEN the lottery word.
    static void describedLevels() {
        if (ReadPuzzle_Rid::levelword.size() < 13 || ReadPuzzle_Rid::pailie.size() < 3) return;
        ReadPuzzle_Rid::levelword[9] = "10;CHEW;EH,CW";
        ReadPuzzle_Rid::levelword[10] = "11;COD,NEEDLE;DCE,OEL,EDN";
        ReadPuzzle_Rid::levelword[11] = "12;OAK,CACTUS;TCA,OAC,USK";
        ReadPuzzle_Rid::levelword[12] = "13;ACUMEN,MUM;AMN,UCE,MUM";
        ReadPuzzle_Rid::pailie[0] = "10:3";
        ReadPuzzle_Rid::pailie[1] = "10:3";
        ReadPuzzle_Rid::pailie[2] = "10:6";
        ReadPuzzle_Rid::choudic[12] = "ACUMEN";
    }

    engine::Preferences& prefs() { return h.engine().prefs(); }
    // The analytics events sent so far, with their parameters.
    std::vector<std::string> events() { return h.events(); }
    bool sent(const std::string& event) {
        for (const std::string& e : events())
            if (e.rfind("logEvent " + event, 0) == 0) return true;
        return false;
    }

    // Opens the level as the level list does, with the tutorial seen unless told otherwise.
    void open(int level, bool tutorialSeen = true) {
        if (tutorialSeen) prefs().setInt(GameControl::kTutorialKey, 1);
        riddle::scenes::openLevelScreen(level);
        h.frame();
        h.frame();
    }
    // Frames until the board takes traces again (at most `limit` seconds).
    bool settle(double limit = 5) {
        for (double t = 0; t < limit; t += enginetest::Harness::kFrame) {
            GameControl* c = control();
            if (c && c->initFinish && Ablock::startflag && !Ablock::isDroping &&
                !GameControl::chouflag && !c->isInvoking("zhengqxialuo") &&
                !c->isInvoking("Success"))
                return true;
            h.frame();
        }
        return false;
    }

    // Level 12 emptied with its lottery word last: MUM, then ACUMEN on the board MUM left.
    //   A M N
    //   U C E
    //   M U M
    void traceMumThenAcumen() {
        EXPECT_TRUE(settle());
        trace({block(0, 2), block(1, 2), block(2, 2)});
        EXPECT_TRUE(settle());
        trace({block(0, 1), block(1, 2), block(0, 2), block(1, 1), block(2, 2), block(2, 1)});
    }
    // Level 10 opened with this progress and score, and both its answers traced.
    void solveLevel10(int finished, int score);

    GameControl* control() { return GameControl::Instance.get(); }
    Ablock* block(int column, int row) {
        GameControl* c = control();
        for (const auto& handle : c->keyobj)
            if (Ablock* b = handle.get(); b && !b->finish &&
                                          b->position.x == static_cast<float>(column) &&
                                          b->position.y == static_cast<float>(row))
                return b;
        return nullptr;
    }
    engine::Vec2 screenPoint(const Ablock& b) { return h.ui().screenPointOf(b.object()); }
    // Drags across the blocks' centres, one frame per block, and lets go on the last.
    void trace(const std::vector<Ablock*>& path) {
        std::vector<engine::Vec2> points;
        for (const Ablock* b : path) points.push_back(screenPoint(*b));
        h.drag(points);
    }
    std::string slots() const {
        std::string out;
        for (const std::string& s : GameControl::Instance->C_Value) out += s;
        return out;
    }

    enginetest::AppHarness h{realResources()};
    // The names these tests used before the harness had them.
    enginetest::Held<engine::DeviceServices, &enginetest::Harness::device> device{&h};
    enginetest::Held<engine::Ui, &enginetest::Harness::ui> ui{&h};
};

// Level 10's answers on its board:   D C E   COD first, then NEEDLE on the board
//                                    O E L   that COD left.
//                                    E D N
inline std::vector<Ablock*> cod(RiddleScreen& s) {
    return {s.block(1, 0), s.block(0, 1), s.block(0, 0)};
}
inline std::vector<Ablock*> needle(RiddleScreen& s) {
    return {s.block(2, 2), s.block(1, 1), s.block(0, 2),
            s.block(1, 2), s.block(2, 1), s.block(2, 0)};
}

inline void RiddleScreen::solveLevel10(int finished, int score) {
    prefs().setInt("finishnum", finished);
    prefs().setInt("fen", score);
    open(10);
    EXPECT_TRUE(settle());
    trace(cod(*this));
    EXPECT_TRUE(settle());
    trace(needle(*this));
}

}  // namespace riddletest

// The Connect home, chapter and level screens and the level-complete dialog on the app's real
// data: the chapter list's sizes and pictures, what the lists show for a new player, locked
// levels that take no touch, the back keys, and the level-complete dialog's lines and rewards on
// first completions, replays and chapter ends, credited before any wait.

#include <gtest/gtest.h>

#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/home_con.h"
#include "connect/level_con.h"
#include "connect/page_con.h"
#include "connect/suye.h"
#include "connect_screen.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "services/ad.h"
#include "services/new_celue.h"

namespace {

using connecttest::ConnectScreen;

// These two rules are static and need no running app. The group counts fit a first group of two
// chapters and four in each later one: 2 + 11 * 4 = 46 fills twelve groups exactly, while 99 needs
// a 26th group for its last chapter.
TEST(ConnectMenuRules, ChapterListSizesAndPictures) {
    struct Case {
        int chapters;
        float height;
        int groups;
    };
    // English, German and a language whose last group is full.
    for (const Case& c : {Case{99, 26670, 26}, Case{64, 17410, 17}, Case{46, 12540, 12}}) {
        EXPECT_EQ(space_PageControl::contentHeight(c.chapters), c.height) << c.chapters;
        EXPECT_EQ(space_PageControl::groupCount(c.chapters), c.groups) << c.chapters;
    }
    // The number is the page plus one up to page 77. Page 78 would give 79 but goes back to 75,
    // and page 98 also lands on 75.
    const std::pair<int, int> pictures[] = {{0, 1},   {73, 74}, {74, 75}, {75, 76},
                                            {77, 78}, {78, 75}, {98, 75}};
    for (const auto& [page, number] : pictures)
        EXPECT_EQ(pagelevel::pictureNumber(page), number) << page;
}

TEST(ConnectMenuRules, LeavesByChapterAndTheLevelsThatCloseAChapter) {
    // The pairs are the first and last chapter of each band, so a limit moved by one chapter fails
    // here. The last band is checked at 50 and at 98, the last English chapter.
    const std::pair<int, int> leaves[] = {{0, 2},  {1, 2},  {2, 3},  {3, 3},  {4, 4},   {11, 4},
                                          {12, 6}, {23, 6}, {24, 8}, {49, 8}, {50, 10}, {98, 10}};
    for (const auto& [pack, n] : leaves) EXPECT_EQ(Finish::leavesForPack(pack), n) << pack;

    ConnectScreen s;
    struct Case {
        int language, level;
        bool closes;
    };
    // Levels count from 0, so level 4 ends a first chapter of five and level 34 ends chapter 3,
    // which starts at 20. English 974 and 994 both end in 4 but only 994 closes a chapter, so the
    // last digit alone does not decide it.
    for (const Case& c : {Case{0, 4, true}, Case{0, 9, true}, Case{0, 19, true}, Case{0, 34, true},
                          Case{0, 54, true}, Case{0, 994, true}, Case{0, 974, false},
                          Case{0, 33, false}, Case{0, 2914, true}, Case{1, 364, true},
                          Case{1, 394, true}, Case{1, 14, true}, Case{1, 380, false}}) {
        // closesChapter takes only the level and works on the current language, so the language
        // must be set before each call.
        ShareClass::languageNow(c.language);
        EXPECT_EQ(Finish::closesChapter(c.level), c.closes)
            << "language " << c.language << " level " << c.level;
    }
    // The language is set through a static call and does not belong to the screen object, so it is
    // put back to English for whatever runs next.
    ShareClass::languageNow(0);
}

TEST(ConnectMenuRules, EveryLevelEntryHasALabelForEachWheelLetter) {
    ConnectScreen s;
    int most = 0;
    for (int language = 0; language < ShareClass::kLanguageCount; ++language) {
        ShareClass::languageNow(language);
        ReadPuzzle_Con::initLanguage(language);
        // Maxletter is read again after each initLanguage, so the result is the longest wheel over
        // all languages and not just that of the last one loaded.
        for (int letters : ShareClass::Maxletter) most = std::max(most, letters);
    }
    ShareClass::languageNow(0);
    ReadPuzzle_Con::initLanguage(0);
    // Two checks work together: no language needs more letters than the constant, and the entry
    // has exactly that many labels. A language with a longer wheel fails here until both the
    // constant and the entry grow.
    EXPECT_LE(most, connect::scenes::kMostWheelLetters);
    engine::Object* entry =
        s.w.world().instantiate(connect::scenes::levelEntryPath(Theme::Ocean), nullptr);
    EXPECT_EQ(entry->getComponent<Guanlevel>()->T.size(),
              static_cast<std::size_t>(connect::scenes::kMostWheelLetters));
}

// Each test gets its own fixture and so its own screen.
class ConnectMenus : public ::testing::Test {
protected:
    void load(const std::string& scene) {
        // The scene is asked for by its short name, while the world reports the full one, as in
        // Home_Con and Home_Con_1. A failed assertion here leaves only this helper, and the test
        // goes on.
        SceneLoader::LoadScene(scene);
        s.h().step(0.3);
        ASSERT_EQ(s.w.world().sceneName(), SceneLoader::FullName(scene));
    }
    std::vector<Guanlevel*> levels() {
        std::vector<Guanlevel*> all = s.w.world().findObjectsOfType<Guanlevel>();
        // Sorted by level number, so that index 0 is the chapter's first level whatever order the
        // world returns the entries in.
        std::sort(all.begin(), all.end(),
                  [](Guanlevel* a, Guanlevel* b) { return a->guan < b->guan; });
        return all;
    }
    void tapObject(const engine::Object& o) {
        // The touch goes in at the object's point on the screen instead of calling its handler, so
        // an entry that takes no touch stays untouched. The extra frame lets the tap be handled.
        s.h().tapAt(s.w.ui->screenPointOf(o));
        s.h().frame();
    }
    ConnectScreen s;
};

TEST_F(ConnectMenus, ANewPlayersChaptersAndLevels) {
    load("Page_Con");
    EXPECT_EQ(ShareClass::Pack, 0);
    EXPECT_EQ(engine::RectTransform::of(*s.h().find("Canvas/List/Scroll/Content")).size().y, 26670);
    // Every chapter has its entry, though only the groups near the view are active.
    std::vector<pagelevel*> chapters;
    // Passing true also finds entries inside inactive groups. The entry's own flag then leaves out
    // those switched off themselves, which a check of the whole hierarchy could not tell apart.
    for (pagelevel* entry : s.w.world().findObjectsOfType<pagelevel>(true))
        if (entry->object().activeSelf()) chapters.push_back(entry);
    ASSERT_EQ(chapters.size(), 99u);
    std::sort(chapters.begin(), chapters.end(),
              [](pagelevel* a, pagelevel* b) { return a->_page < b->_page; });
    for (pagelevel* chapter : chapters) {
        // With nothing finished only chapter 0 is current, so the progress text, the sweep and the
        // touch must all be on for it and off for the other 98.
        const bool current = chapter->_page == 0;
        EXPECT_EQ(chapter->Tf->object().activeSelf(), current) << chapter->_page;
        EXPECT_EQ(chapter->saog->activeSelf(), current) << chapter->_page;
        EXPECT_EQ(chapter->group->interactable(), current) << chapter->_page;
    }
    EXPECT_EQ(chapters.front()->Tf->text(), "<color=#b53131>0</color>/5");
    EXPECT_EQ(
        engine::RectTransform::of(*s.h().find("Canvas/List/Scroll/Content")).anchoredPosition().y,
        20);

    // Scrolled to the end and back: the far groups come and go, and the sweep resumes.
    engine::RectTransform& content =
        engine::RectTransform::of(*s.h().find("Canvas/List/Scroll/Content"));
    // The content is moved directly, without a drag, and one frame must be enough for the groups
    // to follow the new position.
    content.setAnchoredPosition({0, 26670 - 1000});
    s.h().frame();
    EXPECT_TRUE(chapters.back()->object().activeInHierarchy());
    EXPECT_FALSE(chapters.front()->object().activeInHierarchy());
    content.setAnchoredPosition({0, 20});
    s.h().frame();
    ASSERT_TRUE(chapters.front()->object().activeInHierarchy());
    // The position is read only after the group is active again. A sweep that stopped when its
    // group was switched off would still be at this x half a second later.
    const float before = chapters.front()->saog->localPosition().x;
    s.h().step(0.5);
    EXPECT_NE(chapters.front()->saog->localPosition().x, before) << "the sweep moves again";

    load("Level_Con");
    const std::vector<Guanlevel*> entries = levels();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0]->levelS->text(), "Not Solved");
    EXPECT_TRUE(entries[0]->c->interactable());
    EXPECT_FALSE(entries[4]->Interval->activeSelf());
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)]->levelS->text(), "Locked");
        EXPECT_FALSE(entries[static_cast<std::size_t>(i)]->c->interactable());
    }
}

TEST_F(ConnectMenus, ALockedLevelIsNeverPlayed) {
    // With 22 levels finished, levels 0 to 21 are done and 22 is the current one. Chapter 3 holds
    // levels 20 to 34, so entry 2 is level 22 and the last entry, level 34, is locked.
    s.prefs().setInt(ShareClass::FINISHNUM(), 22);
    ShareClass::Pack = 3;
    load("Level_Con");
    const std::vector<Guanlevel*> entries = levels();
    ASSERT_EQ(entries.size(), 15u);
    Guanlevel* locked = entries.back();
    ASSERT_GT(locked->guan, 22);
    // Neither a finger nor a call opens it.
    tapObject(*locked->object().find("Card"));
    // The direct call goes past the card's touch handling, so guanbtn itself has to refuse a
    // locked level.
    locked->guanbtn();
    s.h().step(0.3);
    EXPECT_EQ(s.w.world().sceneName(), "Level_Con_1");
    EXPECT_EQ(ShareClass::guan, -1);
    // The current one opens.
    tapObject(*entries[2]->object().find("Card"));
    s.h().step(0.3);
    EXPECT_EQ(ShareClass::guan, 22);
    EXPECT_EQ(s.w.world().sceneName(), "Game_Con_1");
}

TEST_F(ConnectMenus, TheBackKeysWalkBackUnlessTheAdvertCoverShows) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{"Level_Con", "Page_Con_1"}, Case{"Page_Con", "Home_Con_1"},
                          Case{"Home_Con", "SelectMode_1"}}) {
        load(c.from);
        // The cover flag is static, so it is cleared again before the second press. The same key
        // then has to work, which shows that the flag alone held the first press back.
        AD::isADcovering = true;
        s.h().input().backKey();
        s.h().step(0.3);
        AD::isADcovering = false;
        EXPECT_EQ(s.w.world().sceneName(), SceneLoader::FullName(c.from)) << "under the cover";
        if (std::string(c.from) == "Home_Con") {
            // An open dialog is closed first, and the home stays.
            DialogManager::Show(Finishtishi::kName);
            s.h().step(0.5);
            ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
            s.h().input().backKey();
            s.h().step(0.5);
            EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
            EXPECT_EQ(s.w.world().sceneName(), "Home_Con_1");
        }
        s.h().input().backKey();
        s.h().step(0.3);
        EXPECT_EQ(s.w.world().sceneName(), c.to) << c.from;
    }
    EXPECT_FALSE(AD::isSpaceGame);
}

TEST_F(ConnectMenus, TheAllLevelsReminderClosesThroughTheDialogFramework) {
    load("Home_Con");
    Dialog* reminder = DialogManager::Show(Finishtishi::kName);
    ASSERT_NE(reminder, nullptr);
    s.h().step(0.5);
    EXPECT_EQ(reminder->object().find("Body/Title")->getComponent<engine::Text>()->text(),
              connect::text("finishTitle", "Congratulation!"));
    tapObject(*reminder->object().find("Body/OK"));
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // The pointer is still good after closing because the dialog is hidden and not destroyed. The
    // current dialog, the object and the mask are checked separately, since hiding the object
    // alone could leave the other two behind.
    EXPECT_FALSE(reminder->object().activeSelf());
    EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());
}

// --- the level-complete dialog

class ConnectFinish : public ConnectMenus {
protected:
    // Wins `level` with `finished` levels stored and `bonusWords` found; the dialog as it opens.
    Finish* win(int level, int finished, int bonusWords) {
        s.prefs().setInt(ShareClass::FINISHNUM(), finished);
        s.prefs().setInt(ShareClass::NOWL(), finished);
        // The first win in a test opens the game screen. A later one finds it running and builds
        // the new level in place, with the chapter worked out from the level so that the two
        // agree.
        if (!space_GameControl::Instance) {
            EXPECT_TRUE(s.open(level));
        } else {
            ShareClass::guan = level;
            ShareClass::Pack = ReadPuzzle_Con::packIndexOf(level);
            s.game().initGame();
            s.h().step(1);
        }
        // Balance and leaves are noted after the level is built and just before the win, so later
        // differences come from the win alone.
        balance = s.balance();
        leaves = suye::num;
        Epanl::Ewnum = bonusWords;
        s.game().autoSuccess();
        // No time is stepped after the win, so callers see what was credited at once. The result
        // is null when no dialog or another kind is open, so callers check it before use.
        return dynamic_cast<Finish*>(DialogManager::CurrentDialog());
    }
    // This reads the line's own flag, so it also works on a dialog that is already closed. The
    // path must exist, since the found object is used unchecked.
    bool shown(Finish& d, const char* line) { return d.object().find(line)->activeSelf(); }
    int balance = 0, leaves = 0;
};

TEST_F(ConnectFinish, AFirstCompletionIsCreditedAtOnceAndNextWaitsForItsFade) {
    // English level 34 closes chapter 3: three leaves, the chapter line, the bonus words.
    Finish* d = win(34, 34, 3);
    ASSERT_NE(d, nullptr);
    const int bonus = 3 * NewCelue::BounsWordREward();
    // Nothing has waited yet, and everything is paid.
    EXPECT_TRUE(d->levelCflag);
    EXPECT_TRUE(d->pageFflag);
    EXPECT_EQ(ShareClass::Pack, 4);
    EXPECT_EQ(s.prefs().getInt(ShareClass::FINISHNUM(), 0), 35);
    EXPECT_EQ(suye::num, leaves + 3);
    EXPECT_EQ(s.balance(), balance + bonus + d->Packb);
    EXPECT_FALSE(d->NextBtn->interactable());
    // Calling next directly goes past the disabled button, so the method itself must ignore a
    // press that comes too early.
    d->next();
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), d) << "Next before its fade";

    s.h().step(2.5);
    EXPECT_TRUE(d->NextBtn->interactable());
    EXPECT_TRUE(shown(*d, "Body/Lines/Leaf"));
    EXPECT_TRUE(shown(*d, "Body/Lines/Bonus"));
    EXPECT_TRUE(shown(*d, "Body/Lines/Pack"));
    EXPECT_FALSE(shown(*d, "Body/Again"));
    EXPECT_EQ(d->LeafNumText->text(), "+3");
    EXPECT_EQ(d->BonusText->text(), "3 Bonus Words");
    EXPECT_EQ(d->BonusNumText->text(), "+" + std::to_string(bonus));
    EXPECT_EQ(d->PackText->text(), "CHAPTER BONUS");
    EXPECT_EQ(s.balance(), balance + bonus + d->Packb) << "the flights add nothing";

    // Next: the following level builds in place; the pooled dialog starts clean next time.
    d->next();
    s.h().step(1);
    EXPECT_EQ(ShareClass::guan, 35);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(shown(*d, "Body/Lines/Pack"));

    // One bonus word in chapter 4: four leaves and the singular label, no chapter line.
    Finish* again = win(35, 35, 1);
    ASSERT_EQ(again, d);
    EXPECT_FALSE(d->NextBtn->interactable()) << "a pooled dialog's Next waits again";
    // Level 35 is the first of chapter 4, whose band gives four leaves. It does not end the
    // chapter, so the chapter line from the earlier win must not come back.
    EXPECT_EQ(d->leafAdd, 4);
    EXPECT_FALSE(d->pageFflag);
    s.h().step(3);
    EXPECT_EQ(d->BonusText->text(), "1 Bonus Word");
    EXPECT_FALSE(shown(*d, "Body/Lines/Pack"));
}

TEST_F(ConnectFinish, AReplayMovesNothingButTheChapter) {
    // Level 34 lies below the 40 stored as finished, which makes this a replay. In a first
    // completion the two numbers are equal.
    Finish* d = win(34, 40, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->levelCflag);
    EXPECT_EQ(ShareClass::Pack, 4) << "a replayed chapter end still moves the chapter on";
    s.h().step(3);
    EXPECT_EQ(s.prefs().getInt(ShareClass::FINISHNUM(), 0), 40);
    EXPECT_EQ(suye::num, leaves);
    EXPECT_EQ(s.balance(), balance);
    EXPECT_TRUE(shown(*d, "Body/Again"));
    EXPECT_EQ(d->AgainText->text(), "Completed Again!");
    for (const char* line : {"Body/Lines/Leaf", "Body/Lines/Bonus", "Body/Lines/Pack"})
        EXPECT_FALSE(shown(*d, line)) << line;
}

TEST_F(ConnectFinish, NextAfterTheLastLevelGoesHome) {
    Finish* d = win(2914, 2914, 0);
    ASSERT_NE(d, nullptr);
    // Next does nothing until its fade is over, so the wait has to come before the call.
    s.h().step(4);
    d->next();
    s.h().step(1);
    EXPECT_EQ(s.w.world().sceneName(), "Home_Con_1");
}

}  // namespace

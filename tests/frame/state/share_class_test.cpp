// App-wide state: the Connect per-language tables, the language switch and its change event.

#include <gtest/gtest.h>

#include "cross/model/vx_play_pref_constant.h"
#include "frame_state_reset.h"

namespace {

class ShareClassTest : public ::testing::Test {
protected:
    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
};

// All six lookups read the row at languenow. The spelling of each key is part of what is checked,
// irregularities included: row 0 has EnglishnowL but row 10 HungrayNowL, and row 0's Ewkey has no
// language prefix.
TEST_F(ShareClassTest, KeyRowsFollowTheLanguageIndex) {
    struct Case {
        int index;
        const char* finishnum;
        const char* nowl;
        const char* ewkey;
        const char* ewkeynum;
        const char* finishWord;
        const char* nowfin;
    } cases[] = {
        {0, "Englishfinishnum", "EnglishnowL", "Ewkey", "EwkeyNum", "EnglishFinishWord",
         "Englishfinishti"},
        {2, "Frenchfinishnum", "FrenchnowL", "FrenchEwkey", "FrenchEwkeyNum", "FrenchFinishWord",
         "Frenchfinishti"},
        {10, "Hungrayfinishnum", "HungrayNowL", "HungrayEwkey", "HungrayEwkeyNum",
         "HungrayFinishWord", "Hungrayfinishti"},
        {16, "Thailandfinishnum", "ThailandNowL", "ThailandEwkey", "ThailandEwkeyNum",
         "ThailandFinishWord", "Thailandfinishti"},
    };
    for (const Case& c : cases) {
        // Written directly, which skips the range check and the change event of languageNow.
        ShareClass::languenow = c.index;
        EXPECT_EQ(ShareClass::FINISHNUM(), c.finishnum);
        EXPECT_EQ(ShareClass::NOWL(), c.nowl);
        EXPECT_EQ(ShareClass::EWKEY(), c.ewkey);
        EXPECT_EQ(ShareClass::EWKEYNUM(), c.ewkeynum);
        EXPECT_EQ(ShareClass::FinishWord(), c.finishWord);
        EXPECT_EQ(ShareClass::NOWFIN(), c.nowfin);
    }
}

// Outside 0 to 16 the counts answer 485 levels and 31 chapters, the same numbers as row 15. A key
// lookup instead answers an empty string and logs an error.
TEST_F(ShareClassTest, LevelAndChapterCountsWithTheirOutOfRangeAnswers) {
    struct Case {
        int index, levels, chapters;
    } cases[] = {{0, 2915, 99}, {15, 485, 31}, {16, 635, 36}, {-1, 485, 31}, {17, 485, 31}};
    for (const Case& c : cases) {
        ShareClass::languenow = c.index;
        EXPECT_EQ(ShareClass::language_MaxGuan(), c.levels) << c.index;
        EXPECT_EQ(ShareClass::Packnum(), c.chapters) << c.index;
    }
    ShareClass::languenow = 17;
    EXPECT_EQ(ShareClass::NOWL(), "");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "no language row 17"));
}

TEST_F(ShareClassTest, LanguageNowSwitchesTheConnectTextsThenRaisesTheEvent) {
    std::vector<std::string> seen;
    struct Listener {
        std::vector<std::string>* seen;
        void changed() {
            // Reads the language while the event is being raised, so it records Hungary only if
            // the texts were switched before the listeners were called.
            seen->push_back(Language::sp_LanguageService::Instance().Language().Name);
        }
    } listener{&seen};
    ShareClass::changeEvent.add(DelSendMsg(&listener, &Listener::changed));
    ShareClass::languageNow(10);
    EXPECT_EQ(ShareClass::languageNow(), 10);
    EXPECT_EQ(Language::sp_LanguageService::Instance().Language().Name, "Hungary");
    EXPECT_EQ(seen, std::vector<std::string>{"Hungary"});
    // A newly built delegate with the same object and method removes the earlier one. The listener
    // is local and the event static, so it must not stay subscribed beyond this test.
    ShareClass::changeEvent.remove(DelSendMsg(&listener, &Listener::changed));
    ShareClass::languageNow(0);
    // The switch to 0 came after the removal, so the count stays at one.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(Language::sp_LanguageService::Instance().GetStringByKey("PLAY", ""), "PLAY!");
}

// Both 17 and -1 lie just outside the tables and are ignored, leaving the index and the texts at
// French.
TEST_F(ShareClassTest, LanguageNowRefusesAnIndexOutsideTheTables) {
    ShareClass::languageNow(2);
    ShareClass::languageNow(17);
    ShareClass::languageNow(-1);
    EXPECT_EQ(ShareClass::languenow, 2);
    EXPECT_EQ(Language::sp_LanguageService::Instance().Language().Name, "French");
}

// A raise calls only those subscribed when it began. The change to 1 runs Adder, which adds Late
// without Late being called; the change to 2 then calls it once.
TEST_F(ShareClassTest, SubscriberAddedDuringARaiseHearsOnlyTheNextChange) {
    int late = 0;
    struct Late {
        int* count;
        void heard() { ++*count; }
    } lateListener{&late};
    struct Adder {
        Late* late;
        bool added = false;
        void heard() {
            // Adds on the first raise only, so Late is subscribed once.
            if (added) return;
            added = true;
            ShareClass::changeEvent.add(DelSendMsg(late, &Late::heard));
        }
    } adder{&lateListener};
    ShareClass::changeEvent.add(DelSendMsg(&adder, &Adder::heard));
    ShareClass::languageNow(1);
    EXPECT_EQ(late, 0);
    ShareClass::languageNow(2);
    EXPECT_EQ(late, 1);
}

// With nothing stored the answer is false; 1 and 2 both count as removed.
TEST_F(ShareClassTest, RemoveAdsStateAboveZeroCounts) {
    EXPECT_FALSE(ShareClass::IsRemoveAD());
    for (int value : {1, 2}) {
        h.engine().prefs().setInt(vx_PlayPrefConstant::KEY_NO_AD, value);
        EXPECT_TRUE(ShareClass::IsRemoveAD()) << value;
    }
}

}  // namespace

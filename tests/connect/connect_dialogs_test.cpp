// The Connect dialogs around play, on the level screen as the program opens it: the hint
// tutorial lending out the grid and the hint button, the pause and settings, the daily slot and
// its own close, the help pages and the language picker.

#include <functional>

#include "connect/changelange.h"
#include "connect/help_con.h"
#include "connect/hint_button.h"
#include "connect/hintyd.h"
#include "connect/offers.h"
#include "connect/pause_con.h"
#include "connect/slot.h"
#include "connect/space_shangc.h"
#include "connect/suye.h"
#include "connect_screen.h"
#include "engine/io/dates.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/language/l10n_sprite.h"
#include "frame/language/sp_language_service.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/widgets/canvas_match.h"

namespace {

using connecttest::ConnectScreen;

// The cast gives null both when no dialog is open and when the open one is of another type. A test
// that needs nothing open at all therefore checks DialogManager::CurrentDialog() itself.
template <typename T>
T* current() {
    return dynamic_cast<T*>(DialogManager::CurrentDialog());
}

// Looks only on the object given, not below it, so callers pass the object that carries the label,
// such as "Body/Quit/Text".
engine::Text* textOf(engine::Object& o) {
    return o.getComponent<engine::Text>();
}

// --- the hint tutorial

TEST(ConnectDialogs, TheHintTutorialGivesTheGridAndTheHintBackHoweverItCloses) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    struct Case {
        const char* how;
        std::function<void(ConnectScreen&, hintyd&)> close;
        bool hintFree;
    };
    // All four ways of closing run on one screen, so each pass begins from what the last close put
    // back. Anything left under the guide by one case would also upset the next.
    const Case cases[] = {
        // A finger on the hint button, which stands above the mask.
        {"hint",
         [](ConnectScreen& c, hintyd&) {
             // The point is worked out when the case runs, with the button already moved under the
             // guide, so the tap lands where the button stands then and not at its usual place.
             c.h().tapAt(c.w.ui->screenPointOf(*ComponentInterface::Instance()->HintBtn));
         },
         true},
        {"backbtn", [](ConnectScreen&, hintyd& d) { d.backbtn(); }, false},
        {"guanbi", [](ConnectScreen&, hintyd& d) { d.guanbi(); }, false},
        {"back key",
         [](ConnectScreen& c, hintyd&) {
             c.h().input().backKey();
             c.h().frame();
         },
         false},
    };
    ComponentInterface* ui = ComponentInterface::Instance();
    ASSERT_NE(ui, nullptr);
    engine::Object* grid = ui->ValuePanel.get();
    engine::Object* hint = ui->HintBtn.get();
    // The home parent, the sibling index and the position have to be read before the first
    // startYd(), because from then on the same calls describe the places under the guide.
    engine::Object* gridHome = grid->parent();
    const int hintSibling = hint->siblingIndex();
    const engine::Vec3 hintAt = hint->localPosition();
    engine::Object* price = &hint->getComponent<setSpaceHintCoin>()->t->object();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The level's own idle shake of the hint button stays out of the way.
        hintBtnshake::timenum = hintBtnshake::kIdleSeconds;
        // Short of coins: the tutorial's hint is still free and the shop stays shut.
        s.prefs().setInt(scjinbi::kBalanceKey, 0);
        // The balance is held both in the preferences and in this static count. Both are set to
        // zero, so neither can quietly pay for a hint.
        scjinbi::jinbinum = 0;
        hintyd::startYd();
        s.h().frame();
        hintyd* guide = current<hintyd>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(grid->parent(), &guide->object());
        EXPECT_EQ(hint->parent(), &guide->object());
        EXPECT_FALSE(price->activeSelf());
        // The shake starts after 3 s.
        const float lifted = hint->localPosition().x;
        // The position is compared with the one read under the guide, not with hintAt, because a
        // local position depends on the parent. 2.9 s is still short of the start and the next 0.2
        // s passes it, at 3.1 s.
        s.h().step(2.9);
        EXPECT_FLOAT_EQ(hint->localPosition().x, lifted);
        s.h().step(0.2);
        EXPECT_NE(hint->localPosition().x, lifted);
        c.close(s, *guide);
        s.h().step(0.8);
        EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
        EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());
        EXPECT_EQ(grid->parent(), gridHome);
        // The parent alone does not show that the grid is back in its place: it must also be the
        // first child again, and the hint button must regain the sibling index it had.
        EXPECT_EQ(grid->siblingIndex(), 0);
        EXPECT_EQ(hint->parent(), ui->HintParent.get());
        EXPECT_EQ(hint->siblingIndex(), hintSibling);
        EXPECT_FLOAT_EQ(hint->localPosition().x, hintAt.x);
        EXPECT_TRUE(price->activeSelf());
        // With no coins, a hint that was charged for would show as a changed balance or as an open
        // shop. The case that taps the hint button is the one that really uses a hint.
        EXPECT_EQ(s.balance(), 0);
        EXPECT_EQ(current<space_shangc>(), nullptr);
        // A shake left running could pass through the home position at the moment of the first
        // check, so the button is looked at again 2 s later.
        s.h().step(2);
        EXPECT_FLOAT_EQ(hint->localPosition().x, hintAt.x) << "still shaking";
    }
}

// --- pause and settings

// The level list stands in for the one the home issue builds, so leaving a level can be seen.
void levelListStandIn(engine::World& world) {
    // Scene names end in the theme's number, so both are covered. A scene that is already
    // registered is kept, which lets the real level list take over from this one.
    for (const char* name : {"Level_Con_0", "Level_Con_1"})
        if (!world.hasScene(name))
            world.registerScene(name, [](engine::World& w) { w.createObject("LevelList"); });
}

TEST(ConnectDialogs, ThePauseSwitchesTheSoundOpensHelpAndLeavesForTheLevelList) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    levelListStandIn(s.w.world());
    ASSERT_TRUE(s.h().tap("Canvas/Header/Pause"));
    s.h().step(0.5);
    PauseAnds* pause = current<PauseAnds>();
    ASSERT_NE(pause, nullptr);
    // A level never switches the language.
    EXPECT_EQ(pause->object().find("Body/Language"), nullptr);
    // The pause and the settings are the same class shown under two names, and the pause has
    // neither the language row nor a reference to it. Code shared by the two has to cope with the
    // null.
    EXPECT_EQ(pause->Language.get(), nullptr);
    EXPECT_EQ(textOf(*pause->object().find("Body/Quit/Text"))->text(), "Chapter");

    // The sound, both ways: the mark and the stored setting follow.
    s.prefs().setInt(frame::kSoundKey, 1);
    // The dialog keeps its own copy of the sound state beside the stored one. Both start at 1
    // here, so the first call must give 0 and the second 1 again.
    pause->type = 1;
    for (int expected : {0, 1}) {
        pause->sound();
        EXPECT_EQ(s.prefs().getInt(frame::kSoundKey, -1), expected);
        EXPECT_EQ(pause->soundobj->activeSelf(), expected == 1);
    }

    // Continue returns to the level as it was.
    pause->guan();
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());

    // Help closes the pause and shows the help.
    DialogManager::Show(PauseAnds::kPauseName);
    s.h().step(0.5);
    // The dialog is fetched again as the current one, while the check below uses the pointer from
    // the first opening. Both work because a closed dialog is hidden and kept until Destroy.
    current<PauseAnds>()->Help();
    s.h().step(0.5);
    EXPECT_NE(current<space_Help>(), nullptr);
    EXPECT_FALSE(pause->object().activeSelf());
    DialogManager::CloseCurrent();
    s.h().step(0.5);

    // Chapter leaves for the level list; the screen saves its progress as it goes.
    DialogManager::Show(PauseAnds::kPauseName);
    s.h().step(0.5);
    current<PauseAnds>()->quit();
    s.h().step(0.2);
    // CurrentScene holds the name with its theme ending, so the plain "Level_Con" has to go
    // through FullName before the two can be compared.
    EXPECT_EQ(SceneLoader::CurrentScene, SceneLoader::FullName("Level_Con"));
    EXPECT_EQ(s.prefs().getInt(ShareClass::NOWL(), -1), 40);
}

TEST(ConnectDialogs, TheFirstLevelStartShowsTheHelpOnce) {
    ConnectScreen s;
    // The key has to go before the level opens, since it is the start of the level that reads it,
    // shows the help and sets it to 1.
    s.prefs().deleteKey(space_GameControl::kHelpKey);
    ASSERT_TRUE(s.open(0));
    EXPECT_NE(current<space_Help>(), nullptr);
    EXPECT_EQ(s.prefs().getInt(space_GameControl::kHelpKey, 0), 1);
    current<space_Help>()->Close();
    s.h().step(0.5);
    // Another level on the same data: the key is now 1, so the help must stay away although this
    // level has not been opened before.
    ASSERT_TRUE(s.open(1));
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST(ConnectDialogs, TheSettingsLanguageDotShowsOnlyToNewPlayersWhoHaveNotOpenedThePicker) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    struct Case {
        bool newUser, opened, dot;
    };
    // All four combinations of the two keys. The dot shows only in the first, where the player is
    // new and has not yet opened the picker.
    const Case cases[] = {
        {true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newUser << c.opened);
        if (c.newUser)
            s.prefs().setInt(ShareClass::space4_6NewUser, 1);
        else
            s.prefs().deleteKey(ShareClass::space4_6NewUser);
        if (c.opened)
            s.prefs().setInt(PauseAnds::kLanguageDotKey, 1);
        else
            s.prefs().deleteKey(PauseAnds::kLanguageDotKey);
        // Made afresh, as each screen makes it.
        DialogManager::Destroy(PauseAnds::kSettingName);
        // Show would reuse the settings kept from the last row along with their dot. Destroying
        // them and running a frame makes the next Show build them from the keys just written.
        s.h().frame();
        auto* settings = dynamic_cast<PauseAnds*>(DialogManager::Show(PauseAnds::kSettingName));
        ASSERT_NE(settings, nullptr);
        s.h().step(0.5);
        EXPECT_EQ(settings->dian->activeSelf(), c.dot);
        // The language button: the picker opens through the framework and the dot is gone for good.
        settings->changlanguageBtn();
        s.h().step(0.5);
        EXPECT_NE(current<Changelange>(), nullptr);
        // Opening the picker must store the key in every row, also for players who never had a dot
        // to clear.
        EXPECT_EQ(s.prefs().getInt(PauseAnds::kLanguageDotKey, 0), 1);
        DialogManager::CloseCurrent();
        s.h().step(0.5);
        // The picker was closed without a pick, so the language has to be the one the test began
        // with.
        EXPECT_EQ(ShareClass::languenow, 0);
    }
}

// --- the daily slot

TEST(ConnectDialogs, TheDailyCheckShowsTheSlotOnceADay) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    // Today's date comes from the engine's clock and in the text form the game stores, so it can
    // be compared with the preference as a string.
    const std::string today = engine::culture::shortDate(s.w.world().clock().nowLocal());
    constexpr const char* watched = "space_encouragevediowatchedtimes";
    struct Case {
        const char* what;
        std::optional<std::string> date;
        std::optional<int> count;
        bool slot;
        std::string dateAfter;
    };
    // A missing date or an earlier one opens the slot. A later date is left as it is, so setting
    // the clock back and forward again wins no extra spin. A date that cannot be read is replaced
    // by today's without a slot, and the watched count of 3 stays.
    const Case cases[] = {
        {"first start ever", std::nullopt, std::nullopt, true, today},
        {"an earlier version's data", today, std::nullopt, false, today},
        {"a new day", "1/1/2000", 3, true, today},
        {"the same day", today, 3, false, today},
        {"the clock set back", "1/5/2026", 3, false, "1/5/2026"},
        {"a date that does not read", "someday", 3, false, today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.date)
            s.prefs().setString(Daily::kDateKey, *c.date);
        else
            s.prefs().deleteKey(Daily::kDateKey);
        if (c.count)
            s.prefs().setInt(watched, *c.count);
        else
            s.prefs().deleteKey(watched);
        // Each row starts with an offer time stored, so its removal can be seen. It goes only when
        // the slot is shown.
        s.prefs().setString(space_shangc::kOfferTimeKey, connect::nowText());
        Daily::isdadly();
        s.h().step(0.5);
        EXPECT_EQ(current<Daily>() != nullptr, c.slot);
        EXPECT_EQ(s.prefs().getString(Daily::kDateKey), c.dateAfter);
        // The count becomes 0 when the slot shows or when there was no count; otherwise it is
        // kept. A stored 3 gives 0 on a new day and 3 on the same day, and a missing count gives 0
        // even without the slot.
        EXPECT_EQ(s.prefs().getInt(watched, -1), c.slot || !c.count ? 0 : *c.count);
        EXPECT_EQ(s.prefs().hasKey(space_shangc::kOfferTimeKey), !c.slot);
        DialogManager::CloseCurrent();
        s.h().step(0.5);
    }
}

// The reminder stands in for the one the level-complete issue builds.
void reminderStandIn(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        const std::string path = std::string("Dialog/") + Daily::kReminderName + "_" +
                                 std::to_string(static_cast<int>(theme));
        // Dialog templates are looked up by name and theme number, so one is needed for each
        // theme. The check leaves a template that is already registered in place.
        if (!world.hasTemplate(path))
            world.registerTemplate(path, [](engine::World& w, engine::Object* parent) {
                engine::Object* o = frame::scenes::fill(w, "FinishRemind_Con", parent);
                o->addComponent<Dialog>();
                return o;
            });
    }
}

TEST(ConnectDialogs, TheAllFinishedReminderShowsOncePerLanguageOnADayWithoutTheSlot) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    const std::string today = engine::culture::shortDate(s.w.world().clock().nowLocal());
    // Today's date together with a stored count is the "same day" case of the daily check, so the
    // slot stays shut and only the reminder can appear.
    s.prefs().setString(Daily::kDateKey, today);
    s.prefs().setInt("space_encouragevediowatchedtimes", 0);
    s.prefs().setInt(ShareClass::FINISHNUM(), ShareClass::language_MaxGuan());
    reminderStandIn(s.w.world());
    // The first pass shows the reminder and sets the NOWFIN() key. The second finds the key at 1
    // and must show nothing, though the player has still finished every level.
    for (bool shown : {true, false}) {
        Daily::isdadly();
        s.h().step(0.5);
        EXPECT_EQ(DialogManager::CurrentDialog() != nullptr, shown);
        EXPECT_EQ(current<Daily>(), nullptr);
        EXPECT_EQ(s.prefs().getInt(ShareClass::NOWFIN(), 0), 1);
        DialogManager::CloseCurrent();
        s.h().step(0.5);
    }
}

TEST(ConnectDialogs, SpinCreditsAtOnceRollsTheReelsOntoThePayoutAndClosesItself) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    const int before = s.balance();
    auto* slot = dynamic_cast<Daily*>(DialogManager::Show(Daily::kName));
    ASSERT_NE(slot, nullptr);
    s.h().step(0.5);
    slot->spin();
    const int p = slot->payout();
    ASSERT_GE(p, 0);
    // The coins are added when the spin starts, not when the reels stop, so closing the slot early
    // cannot lose them. The same sum is checked again after the close, to show that neither the
    // roll nor the close pays a second time.
    EXPECT_EQ(s.balance(), before + p);
    EXPECT_FALSE(slot->spinbtn->interactable());
    EXPECT_FALSE(slot->guanbtn->activeSelf());
    // Every reel has stopped by 4 s, on the payout's hundreds, tens and units.
    s.h().step(4);
    // A payout of 125 gives 1, 2 and 5: 125 / 100, then 25 / 10, then 125 % 10. One of 50 gives 0,
    // 5 and 0, so small payouts keep their leading zeros. The split holds for payouts below 1000.
    const int digits[] = {p / 100, p % 100 / 10, p % 10};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // Entries 3 to 5 of the two arrays are the cells the reels stop on, one for each reel from
        // the left. A cell at y 0 has come to rest in its place.
        EXPECT_EQ(slot->text[static_cast<std::size_t>(n + 3)]->text(), std::to_string(digits[n]));
        EXPECT_FLOAT_EQ(slot->btn[static_cast<std::size_t>(n + 3)]->object().localPosition().y, 0);
    }
    EXPECT_EQ(current<Daily>(), slot);
    // The slot is still open 4 s after the spin and has to be gone by 5.8 s, without any input.
    s.h().step(1.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(slot->object().activeSelf());
    EXPECT_EQ(s.balance(), before + p);
}

// Closed early, the slot's own close must not fire later on whatever is current then.
TEST(ConnectDialogs, TheSlotsOwnCloseIsCancelledWhenItClosesEarlier) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    // Each of these ends the slot by a different path: the back key, the manager's close, and
    // being replaced by another dialog. The pending close has to be cancelled on all three.
    const std::function<void(ConnectScreen&)> earlyCloses[] = {
        [](ConnectScreen& c) {
            c.h().input().backKey();
            c.h().frame();
        },
        [](ConnectScreen&) { DialogManager::CloseCurrent(); },
        // Another dialog made current closes the slot too.
        [](ConnectScreen&) { DialogManager::Show(space_shangc::kName); },
    };
    for (std::size_t i = 0; i < std::size(earlyCloses); ++i) {
        SCOPED_TRACE(i);
        auto* slot = dynamic_cast<Daily*>(DialogManager::Show(Daily::kName));
        ASSERT_NE(slot, nullptr);
        s.h().step(0.5);
        slot->spin();
        s.h().step(1);
        earlyCloses[i](s);
        s.h().step(1);
        // A late close can only be noticed if it has something to hit, so the shop is made
        // current. In the last case it is open already.
        if (!DialogManager::CurrentDialog()) DialogManager::Show(space_shangc::kName);
        // This reaches 7 s after the spin, well past the moment at which the slot would have
        // closed itself.
        s.h().step(5);
        EXPECT_NE(current<space_shangc>(), nullptr);
        DialogManager::CloseCurrent();
        s.h().step(0.5);
        // The next case gets a newly built slot, with no roll or timer left over from this one.
        DialogManager::Destroy(Daily::kName);
    }
}

// --- help

TEST(ConnectDialogs, TheHelpWordFallsBackWhenItIsTooShortForTheTheme) {
    ConnectScreen s;
    Language::StringMap& strings = Language::sp_LanguageService::Instance().Strings();
    struct Case {
        std::string word;
        std::size_t minimum;
        std::u32string expected;
    };
    // The minimum counts letters, not bytes. "ÉTÉ" has 3 letters but 5 bytes in UTF-8, so counting
    // bytes would wrongly accept it for a minimum of 4. In the same way the 8 letters of
    // "ÉTÉSÉTÉS" take 12 bytes and still fall short of 9.
    const Case cases[] = {
        {"MEATMETAL", 9, U"MEATMETAL"}, {"ÉTÉS", 4, U"ÉTÉS"},          {"ÉTÉ", 4, U"MEATMETAL"},
        {"ÉTÉSÉTÉSX", 9, U"ÉTÉSÉTÉSX"}, {"ÉTÉSÉTÉS", 9, U"MEATMETAL"}, {"", 4, U"MEATMETAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The map is the language service's own, held by reference, so this write is what
        // helpWord() reads next.
        strings["HelpWord"] = c.word;
        EXPECT_EQ(space_Help::helpWord(c.minimum), c.expected);
    }
}

class ConnectHelpPages : public ::testing::TestWithParam<Theme> {};

TEST_P(ConnectHelpPages, SwipesMoveOnePageAndTheHandTracesTheWord) {
    ConnectScreen s(GetParam());
    ASSERT_TRUE(s.open(40));
    auto* help = dynamic_cast<space_Help*>(DialogManager::Show(space_Help::kName));
    ASSERT_NE(help, nullptr);
    s.h().step(0.5);
    // A level drag at a fixed height, then half a second for the page to come to rest before its
    // position is read.
    const auto swipe = [&](float from, float to) {
        s.h().drag({{from, 500}, {to, 500}});
        s.h().step(0.5);
    };
    struct Case {
        float from, to;
        int page;
    };
    // Right on page 0 and left on page 1 stay; a tap stays.
    const Case cases[] = {{300, 400, 0}, {300, 300, 0}, {400, 200, 1},
                          {400, 200, 1}, {300, 300, 1}, {200, 400, 0}};
    // The order of the rows matters, because each swipe starts from the page the last one left: 0,
    // 0, then 1, 1, 1 and back to 0. The second swipe to the left therefore tests the stop at the
    // last page.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        swipe(c.from, c.to);
        EXPECT_EQ(help->type, c.page);
        EXPECT_FLOAT_EQ(help->rect->anchoredPosition().x, c.page == 1 ? -800.f : 0.f);
        EXPECT_TRUE(help->btn[static_cast<std::size_t>(c.page)]->activeSelf());
        EXPECT_FALSE(help->btn[static_cast<std::size_t>(1 - c.page)]->activeSelf());
    }
    help->Close();
    s.h().step(0.5);

    // The animation from its start: after the hand reaches each letter, the theme shows it.
    help = dynamic_cast<space_Help*>(DialogManager::Show(space_Help::kName));
    // The waits add up to 1.3, 2.3, 3.3 and 4.3 s from the opening. Nothing may step the clock
    // between Show and this loop, or every check would come too late.
    const std::vector<double> waits = {0.3 + 1, 1, 1, 1};
    const std::string ocean[] = {"M", "M   E", "M   E   A", "M   E   A   T"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        s.h().step(waits[static_cast<std::size_t>(i)]);
        // The theme decides which class Show returns. One theme switches on a separate text for
        // each letter, so letters 0 to i are active; the other rewrites a single text.
        if (auto* space = dynamic_cast<space_Help_0*>(help)) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(space->TextGO[static_cast<std::size_t>(k)]->object().activeSelf(),
                          k <= i);
        } else {
            auto* sea = dynamic_cast<space_Help_1*>(help);
            ASSERT_NE(sea, nullptr);
            EXPECT_EQ(sea->wordText->text(), ocean[i]);
            // The box grows by 75 for each letter after the first: 100, 175, 250 and 325.
            EXPECT_EQ(sea->Word->sizeDelta().x, 100.f + 75 * static_cast<float>(i));
        }
    }
    EXPECT_FALSE(help->hx->mRec->object().activeSelf()) << "the line hides at the last letter";
    // Reset 2 s after the last letter, and the next pass starts again.
    s.h().step(1.9);
    EXPECT_EQ(help->shou->anchoredPosition().x, -350.f);
    help->Close();
    s.h().step(0.5);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ConnectHelpPages,
                         ::testing::Values(Theme::Space, Theme::Ocean));

// --- the language picker

TEST(ConnectDialogs, ClosingThePickerAppliesANewLanguageAndNothingElse) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    struct Counter {
        int raised = 0;
        void hear() { ++raised; }
    } counter;
    int& raised = counter.raised;
    // The event is static and keeps a pointer to this local counter, so the listener has to be
    // removed before the test ends. Removal works with a newly made delegate for the same object
    // and method.
    ShareClass::changeEvent.add(DelSendMsg(&counter, &Counter::hear));
    // French progress: 40 levels finished; English 50.
    s.prefs().setInt(std::string(ShareClass::FinishnumArr[2]), 40);
    // The two counts differ on purpose: a recount that used the wrong language would give the
    // wrong number of leaves.
    s.prefs().setInt(std::string(ShareClass::FinishnumArr[0]), 50);
    // A second counter starts last: the screen's own is live but no longer the one the switch
    // recounts through.
    suye* screenCounter = s.h().find("Canvas/Header/Leaves")->getComponent<suye>();
    engine::Object* other =
        engine::createUiObject(s.w.world(), "OtherLeaves", s.h().find("Canvas"));
    auto* second = other->addComponent<suye>();
    // The label is set before the frame in which the counter starts, so that it is there when the
    // counter first needs it.
    second->suyenum = frame::scenes::label(other, "", 30, engine::Color::white());
    s.h().frame();
    ASSERT_EQ(suye::single.get(), second);
    struct Case {
        const char* how;
        std::vector<int> picks;
        std::function<void(ConnectScreen&, Changelange&)> close;
        int language;
    };
    // The language carries over from row to row: 0 to 2, 2 to 2, 2 to 0, 0 to 2. In the second row
    // the player picks English and then French again, which ends where it began and must raise no
    // event.
    const Case cases[] = {
        {"French, OK", {2}, [](ConnectScreen&, Changelange& p) { p.guan(); }, 2},
        {"English again, OK", {0, 2}, [](ConnectScreen&, Changelange& p) { p.guan(); }, 2},
        {"English, the framework's close",
         {0},
         [](ConnectScreen&, Changelange&) { DialogManager::CloseCurrent(); },
         0},
        {"French, the back key",
         {2},
         [](ConnectScreen& c, Changelange&) {
             c.h().input().backKey();
             c.h().frame();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int before = ShareClass::languenow;
        raised = 0;
        auto* picker = dynamic_cast<Changelange*>(DialogManager::Show(Changelange::kName));
        ASSERT_NE(picker, nullptr);
        s.h().step(0.5);
        for (int pick : c.picks) {
            picker->slect(pick);
            s.h().step(1.1);
        }
        // Nothing changes before the close.
        EXPECT_EQ(ShareClass::languenow, before);
        c.close(s, *picker);
        s.h().step(0.5);
        EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
        EXPECT_EQ(ShareClass::languenow, c.language);
        EXPECT_EQ(s.prefs().getInt(Changelange::kLanguageKey, -1), c.language);
        // Only whether the event was raised is checked, not how often. It must be raised exactly
        // when the language at the close differs from the one at the opening.
        EXPECT_EQ(raised > 0, before != c.language);
        const int finished = c.language == 2 ? 40 : 50;
        EXPECT_EQ(suye::num, suye::leavesFor(finished));
        EXPECT_EQ(suye::Grownum, suye::Grow());
        // Both counters must show the new number, although suye::single points only to the second.
        // The screen's own counter has to learn of the change another way.
        for (suye* leaves : {screenCounter, second})
            EXPECT_EQ(leaves->suyenum->text(), std::to_string(suye::num));
    }
    ShareClass::changeEvent.remove(DelSendMsg(&counter, &Counter::hear));
}

// Away from any leaf counter (here the game selection), a switch still gives the new language's
// total and stage, its level data and its sprites.
TEST(ConnectDialogs, ASwitchWithoutALeafCounterStillRecountsAndReloads) {
    ConnectScreen s;
    // The test means something only while no counter exists, so this is checked before anything
    // else.
    ASSERT_EQ(suye::single.get(), nullptr);
    s.prefs().setInt(std::string(ShareClass::FinishnumArr[2]), 200);
    // Values that do not fit 200 finished levels, so the checks below pass only if the switch
    // really counts again.
    suye::num = 7;
    suye::Grownum = 3;
    // A copy of the first English entry, because the switch loads the new language's levels into
    // the same place.
    const std::string englishFirst = ReadPuzzle_Con::levelword.at(0);
    auto* picker = dynamic_cast<Changelange*>(DialogManager::Show(Changelange::kName));
    ASSERT_NE(picker, nullptr);
    s.h().step(0.5);
    picker->slect(2);
    s.h().step(1.1);
    DialogManager::CloseCurrent();
    s.h().step(0.5);
    EXPECT_EQ(ShareClass::languenow, 2);
    EXPECT_EQ(suye::num, suye::leavesFor(200));
    EXPECT_EQ(suye::Grownum, 10);
    EXPECT_NE(ReadPuzzle_Con::levelword.at(0), englishFirst);
    EXPECT_NE(L10NSprite::GetLanguesprite("jiangli1-2"), nullptr);
}

TEST(ConnectDialogs, ThePickerOpensScrolledToTheCurrentLanguage) {
    struct Case {
        Theme theme;
        int language;
        float scroll;
    };
    // Language 1 needs no scrolling and language 10 scrolls to 1500. Near the end of the list the
    // two themes stop at different places: 1920 for language 15 in one and 1950 for language 16 in
    // the other.
    for (const Case& c : {Case{Theme::Space, 15, 1920}, Case{Theme::Space, 10, 1500},
                          Case{Theme::Ocean, 16, 1950}, Case{Theme::Ocean, 1, 0}}) {
        SCOPED_TRACE(c.language);
        ConnectScreen s(c.theme);
        ASSERT_TRUE(s.open(40));
        // The language is set before Show because the picker takes its scroll position and its
        // marked row from it while opening.
        ShareClass::languenow = c.language;
        auto* picker = dynamic_cast<Changelange*>(DialogManager::Show(Changelange::kName));
        ASSERT_NE(picker, nullptr);
        s.h().frame();
        EXPECT_FLOAT_EQ(picker->Grid->anchoredPosition().y, c.scroll);
        EXPECT_TRUE(picker->kuang[static_cast<std::size_t>(c.language)]->activeSelf());
        // Scrolling is off while the list is being placed and has to be on again 0.4 s later, or
        // the player could not move the list.
        EXPECT_FALSE(picker->scrRect->enabled());
        s.h().step(0.4);
        EXPECT_TRUE(picker->scrRect->enabled());
        // The language is static and outlives the screen, so it is put back before the next row
        // builds its own.
        ShareClass::languenow = 0;
        DialogManager::CloseCurrent();
        s.h().step(0.5);
    }
}

// The tutorial path: a copy outside the framework, which closes itself and goes.
TEST(ConnectDialogs, ThePickersCopyFromTheTutorialClosesItself) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    auto* settings = dynamic_cast<PauseAnds*>(DialogManager::Show(PauseAnds::kSettingName));
    ASSERT_NE(settings, nullptr);
    s.h().step(0.5);
    settings->YdchanglanguageBtn();
    s.h().step(0.5);
    EXPECT_FALSE(settings->object().activeSelf());
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr) << "the hidden settings stay current";
    Changelange* copy = nullptr;
    // This copy is unknown to the dialog manager, so it has to be looked for among the panel's
    // children by its standalone flag.
    for (engine::Object* child : ShareClass::zhepanl->children())
        if (auto* p = child->getComponent<Changelange>(); p && p->standalone) copy = p;
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(ShareClass::zhepanl->activeSelf());
    copy->slect(2);
    s.h().step(1.1);
    // The copy destroys itself after closing, which would leave the plain pointer dangling. The
    // handle turns false instead and can still be tested.
    engine::Handle<Changelange> handle(copy);
    copy->guan();
    s.h().step(0.6);
    EXPECT_EQ(ShareClass::languenow, 2);
    EXPECT_FALSE(handle);
    // The panel that held the copy must be switched off with it, or it would stay over the screen.
    EXPECT_FALSE(ShareClass::zhepanl->activeSelf());
}

TEST(ConnectDialogs, TheLanguageTutorialBoxIsSizedToTheCanvasWidth) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    engine::Object* o = engine::createUiObject(s.w.world(), "Yd", s.h().find("Canvas"));
    auto* yd = o->addComponent<space_newLanguageYdText>();
    // The component is added by hand here, so it is given its rectangle before the frame in which
    // it sets the size.
    yd->rt = &engine::RectTransform::of(*o);
    // The canvas size is static. It is put back straight after the one frame that needs the test's
    // value, before any check, so later tests see the real size.
    const engine::Vec2 canvas = CanvasMatch::canvasSize;
    CanvasMatch::canvasSize = {1080, 1920};
    s.h().frame();
    CanvasMatch::canvasSize = canvas;
    EXPECT_EQ(yd->rt->sizeDelta(), (engine::Vec2{1014, 224}));
    // The same frame also records that the tutorial has been shown, without waiting for the player
    // to act.
    EXPECT_EQ(s.prefs().getInt(ShareClass::showChangLangYD, 0), 1);
}

}  // namespace

// The Cross language picker on its own template: where the list opens for each language and
// theme, how the frame travels between rows, and what closing applies (the language sprites, the
// stored Cross language, the analytics event, the change handler) or leaves alone.

#include <fstream>

#include <gtest/gtest.h>

#include "cross/model/vx_play_pref_constant.h"
#include "cross/scenes/language_dialog_recipe.h"
#include "cross/screens/vx_language_dialog.h"
#include "engine/device/device_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "frame/language/l10n_sprite.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"

namespace {

class LanguageDialogTest : public ::testing::Test {
protected:
    // The picker of the theme under a canvas, with the theme's dim background, on the Cross
    // language `language`.
    vx_LanguageDialog& open(Theme theme, vx_LanguageType language) {
        // Theme and language are set before the template is built and shown, since the picker
        // takes its starting row from the current language.
        ShareClass::theme = theme;
        Model::vx_GameDataManager::Instance()->languageType(language);
        // Both registrations come before the instantiate calls below, which look the templates up
        // by path.
        frame::scenes::registerDialogPieces(h.world());
        frame::scenes::registerLanguageDialog(h.world());
        engine::Object* canvas = engine::createUiObject(h.world(), "UICanvas");
        canvas->addComponent<engine::Canvas>();
        vx_ShareClass::dialogBackground(
            h.world().instantiate(frame::scenes::dialogBackgroundPath(theme), canvas));
        h.world().instantiate(frame::scenes::languageDialogPath(theme), canvas);
        // Creating the template is what fills in this static pointer, so it can be read only after
        // the instantiate call.
        vx_LanguageDialog* picker = vx_LanguageDialog::single.get();
        EXPECT_NE(picker, nullptr);
        picker->Show();
        return *picker;
    }

    enginetest::AppHarness h;
};

TEST_F(LanguageDialogTest, OpensScrolledToTheCurrentLanguageWithinEachThemesLimit) {
    struct Case {
        int language;
        Theme theme;
        float y;
    } cases[] = {{0, Theme::Space, 0},     {1, Theme::Ocean, 0},     {2, Theme::Space, 60},
                 {5, Theme::Ocean, 600},   {11, Theme::Ocean, 1680}, {12, Theme::Space, 1860},
                 {13, Theme::Space, 1920}, {13, Theme::Ocean, 1950}, {16, Theme::Space, 1920},
                 {16, Theme::Ocean, 1950}, {-1, Theme::Ocean, 0}};
    for (const Case& c : cases) {
        // The figures fit 180 units per row less 300, held between 0 and the theme's limit. Row 5
        // gives 900 - 300 = 600, and row 1 would give -120, so it stays at 0. Row 13 would give
        // 2040, which is cut to 1920 in Space and 1950 in Ocean. A language of -1 also opens at
        // the top.
        EXPECT_EQ(vx_LanguageDialog::ScrollPositionFor(c.language, static_cast<int>(c.theme)), c.y)
            << c.language << " in theme " << static_cast<int>(c.theme);
    }
    // Through the template: the list's content is placed there and the row is marked.
    vx_LanguageDialog& picker = open(Theme::Ocean, vx_LanguageType::CS);
    // The language's number serves as the row index in kuang and langIm alike, so the enum order
    // and the row order have to match.
    EXPECT_EQ(picker.type, 11);
    EXPECT_EQ(picker.Grid->anchoredPosition().y, 1680);
    EXPECT_TRUE(picker.kuang[11]->activeSelf());
    EXPECT_EQ(picker.langIm[11]->sprite(), picker.btnspr[1]);
    EXPECT_TRUE(picker.IsShowing);
    EXPECT_TRUE(vx_ShareClass::dialogBackground()->activeSelf());
    // Scrolling is off while the panel grows to full size and comes on once the opening has
    // finished.
    EXPECT_FALSE(picker.scrRect->enabled());
    h.step(0.35);
    EXPECT_TRUE(picker.scrRect->enabled());
    EXPECT_FLOAT_EQ(picker.object().localScale().x, 1);
}

TEST_F(LanguageDialogTest, TheFrameTravelsToTheRowPickedLastAndTheCheckFillsIn) {
    vx_LanguageDialog& picker = open(Theme::Space, vx_LanguageType::US);
    // Lets the opening finish first, so that the scroll checks below show the effect of the picks
    // alone.
    h.step(0.4);
    picker.slect(0);  // the selected row: nothing moves
    EXPECT_FALSE(picker.MoveKuang->activeSelf());

    picker.slect(3);
    // The choice and the two row sprites change at once on a pick. Only the frame and the check
    // mark take time.
    EXPECT_EQ(picker.type, 3);
    EXPECT_TRUE(picker.MoveKuang->activeSelf());
    EXPECT_FALSE(picker.kuang[0]->activeSelf());
    EXPECT_FALSE(picker.Gouyuan->activeSelf());
    EXPECT_FALSE(picker.scrRect->enabled());  // no scrolling while the frame moves
    EXPECT_EQ(picker.langIm[0]->sprite(), picker.btnspr[0]);
    EXPECT_EQ(picker.langIm[3]->sprite(), picker.btnspr[1]);

    h.step(0.2);
    picker.slect(6);  // mid-move: starts again from row 3's frame
    EXPECT_EQ(picker.langIm[3]->sprite(), picker.btnspr[0]);
    h.step(0.6);
    // The travelling frame ends as a child of the chosen row at offset zero, so it moves with that
    // row when the list scrolls.
    engine::Object* row6 = picker.kuang[6]->parent();
    EXPECT_EQ(picker.MoveKuang->parent(), row6);
    EXPECT_EQ(engine::RectTransform::of(*picker.MoveKuang).anchoredPosition(),
              (engine::Vec2{0, 0}));
    EXPECT_TRUE(picker.Gouyuan->activeSelf());
    EXPECT_TRUE(picker.scrRect->enabled());
    // The check mark starts filling only after the frame has arrived: 0.6 seconds after the last
    // pick it is still partly filled, and another 0.6 completes it.
    EXPECT_LT(picker.Gou->fillAmount(), 1);
    h.step(0.6);
    EXPECT_FLOAT_EQ(picker.Gou->fillAmount(), 1);
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LanguageDialogTest, ClosingOnANewLanguageAppliesItEverywhereInOrder) {
    std::vector<std::string> order;
    // Records what a handler can see at the moment it is called, which is how the order of the
    // steps inside Dismiss() is checked.
    struct Listener {
        std::vector<std::string>* order;
        void heard(vx_LanguageDialog* sender, const LanguageChangeEventArgs&) {
            order->push_back("handler " + std::to_string(sender->type) + " stored " +
                             std::to_string(static_cast<int>(
                                 Model::vx_GameDataManager::Instance()->languageType())) +
                             " sprites " + std::to_string(L10NSprite::LangueSpritedir.size()));
        }
    } listener{&order};
    vx_LanguageDialog::OnLanguageChangeHandler.add(
        vx_LanguageDialog::LanguageChangeHandler::Callback(&listener, &Listener::heard));

    vx_LanguageDialog& picker = open(Theme::Ocean, vx_LanguageType::US);
    h.step(0.4);
    picker.slect(15);
    h.step(0.6);
    // Everything is applied within this call, before any closing frame is stepped.
    picker.Dismiss();
    EXPECT_FALSE(picker.IsShowing);
    // One entry means that the handler ran once. By then the new language was stored and its 13
    // sprites were loaded, so a handler may rely on both.
    EXPECT_EQ(order, std::vector<std::string>{"handler 15 stored 15 sprites 13"});
    EXPECT_NE(L10NSprite::GetLanguesprite("shop-special-15"), nullptr);
    // The default of -1 is no row's number, so a value that was never written can't pass for a
    // language.
    EXPECT_EQ(h.engine().prefs().getInt(vx_PlayPrefConstant::KEY_LANGUAGE_TYPE, -1), 15);
    std::string events = readAll(h.device().analytics().file());
    EXPECT_NE(events.find("\"ChangeLanguage\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"which\":\"ru\""), std::string::npos) << events;

    // Only the look of closing needs time: the panel shrinks to nothing and the dim background
    // goes. IsShowing was already false before this step.
    h.step(0.3);
    EXPECT_FLOAT_EQ(picker.object().localScale().x, 0);
    EXPECT_FALSE(vx_ShareClass::dialogBackground()->activeSelf());
    EXPECT_FALSE(picker.scrRect->enabled());
}

TEST_F(LanguageDialogTest, PickingAndReturningToTheCurrentLanguageChangesNothing) {
    int raised = 0;
    // Counts the analytics events through the hook, so one sent by mistake would show up as a
    // number above zero.
    vx_LanguageDialog::analyticsHook = [&](const std::string&, const engine::EventParameters&) {
        ++raised;
    };
    vx_LanguageDialog& picker = open(Theme::Space, vx_LanguageType::JP);
    h.step(0.4);
    picker.slect(16);
    // Row 14 is the Japanese one the picker opened on. Closing compares the final choice with the
    // current language, so the detour through 16 leaves no trace.
    picker.slect(14);
    picker.Dismiss();
    EXPECT_EQ(raised, 0);
    // An empty table shows that neither opening the picker nor picking a row loads language
    // sprites.
    EXPECT_TRUE(L10NSprite::LangueSpritedir.empty());
    EXPECT_EQ(Model::vx_GameDataManager::Instance()->languageType(), vx_LanguageType::JP);
    h.step(0.3);
    EXPECT_FALSE(vx_ShareClass::dialogBackground()->activeSelf());
}

TEST_F(LanguageDialogTest, LanguageSpritesKeepTheLastBundleAndReportWhatIsMissing) {
    L10NSprite::Init(16);
    EXPECT_NE(L10NSprite::GetLanguesprite("jiangli3-16"), nullptr);
    // Sprite names end in their language's number, so with bundle 16 loaded a name ending in 0
    // isn't found. The result is null and the log names the sprite.
    EXPECT_EQ(L10NSprite::GetLanguesprite("jiangli3-0"), nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "jiangli3-0"));
    // A language without a bundle is reported, but the sprites of 16 stay loaded and can still be
    // fetched.
    L10NSprite::Init(17);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "no sprite bundle for language 17"));
    EXPECT_NE(L10NSprite::GetLanguesprite("Spin-0-16"), nullptr);
    L10NSprite::Init(0);
    EXPECT_NE(L10NSprite::GetLanguesprite("Spin-0-0"), nullptr);
    // A successful load replaces the table instead of adding to it, so no sprite of language 16 is
    // left.
    EXPECT_EQ(L10NSprite::LangueSpritedir.count("Spin-0-16"), 0u);
}

}  // namespace

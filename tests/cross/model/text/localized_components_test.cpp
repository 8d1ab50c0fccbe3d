// The localized labels and pictures: each follows its own game's language change, keeps its text
// when the new language lacks it, and leaves its signal when it goes.

#include <gtest/gtest.h>

#include "cross/model/text/language_image.h"
#include "cross/model/text/language_text.h"
#include "cross/model/text/multi_key_language_text.h"
#include "cross/model/text/vx_language_text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/language/language_texts.h"
#include "frame_state_reset.h"
#include "search/model/language_text_sea.h"
#include "search/model/user_setting_model.h"

namespace {

// The members give every test a fresh harness. The guard is declared before it and so outlives it
// when the fixture is torn down.
class LocalizedComponentsTest : public ::testing::Test {
protected:
    // A label object with the component T, its fields set before it wakes.
    template <class T, class Setup>
    T* labelled(const std::string& shown, Setup setup) {
        // The scope stays open while setup fills in the fields and closes on return. Without it
        // the component could wake with an empty File and Key.
        engine::World::BuildScope scope(h.world());
        engine::Object* o = engine::createUiObject(h.world(), "Label");
        o->addComponent<engine::Text>()->setText(shown);
        T* component = o->addComponent<T>();
        setup(*component);
        return component;
    }
    static std::string textOf(const engine::Component* c) {
        return c->object().getComponent<engine::Text>()->text();
    }
    // Dereferences the singleton without a check, so it may be used only while h is alive.
    Model::vx_GameDataManager& cross() { return *Model::vx_GameDataManager::Instance(); }

    FrameStateGuard guard;
    enginetest::Harness h{withUi(frameFixtures())};
};

// Four labels listen to three separate language signals. Each step changes one game's language and
// checks the label that belongs to it.
TEST_F(LocalizedComponentsTest, EachLabelFollowsItsGamesLanguageAndKeepsMissingTexts) {
    // Connect: the service starts in French (its "Default").
    auto* play = labelled<Language::sp_LanguageText>("designer", [](auto& t) {
        t.File = "strings";
        t.Key = "PLAY";
    });
    auto* dup = labelled<Language::sp_LanguageText>("designer", [](auto& t) {
        t.File = "a_ui";
        t.Key = "dup";
    });
    // The shared service (Cross language): starts in German.
    auto* shared = labelled<Language::LanguageText>("designer", [](auto& t) {
        t.File = "strings";
        t.Key = "PLAY";
    });
    // The expected text equals the key, but the label starts as "designer", so the check still
    // proves that it was refreshed.
    auto* sea = labelled<Language::LanguageText_Sea>("designer", [](auto& t) {
        t.File = "strings";
        t.Key = "Like our game?";
    });
    // The first texts are checked after a frame. Later changes are checked without one, because
    // the language setters raise their signals at once.
    h.frame();
    EXPECT_EQ(textOf(play), "designer");  // French has no "strings" file
    EXPECT_EQ(textOf(dup), "from a");
    EXPECT_EQ(textOf(shared), "SPIELEN");
    EXPECT_EQ(textOf(sea), "Like our game?");

    ShareClass::languageNow(0);  // English
    EXPECT_EQ(textOf(play), "PLAY!");
    EXPECT_EQ(textOf(dup), "from a");  // English has no "a_ui": the French text stays

    cross().languageType(vx_LanguageType::TH);
    EXPECT_EQ(textOf(shared), "เล่น");  // the shared service reads Thai, unlike the Cross one

    // This setter also saves its choice, which is why the preference is 4 below.
    UserSettingModel::Instance()->CurrentPuzzleLanguage(PuzzleLanguage::Spain);
    EXPECT_EQ(textOf(sea), "¿Te gusta?");
    EXPECT_EQ(h.engine().prefs().getInt("puzzle_language", -1), 4);

    // Gone labels leave their signals.
    h.world().destroy(&play->object());
    h.world().destroy(&shared->object());
    h.world().destroy(&sea->object());
    // The listeners are counted after a frame, so that the destroyed objects are really gone.
    h.frame();
    // dup was not destroyed and still listens, so a count of 1 shows that play left without taking
    // its neighbour along.
    EXPECT_EQ(ShareClass::changeEvent.size(), 1u);  // dup's
    EXPECT_EQ(Model::vx_GameDataManager::changeEvent.size(), 0u);
    EXPECT_EQ(UserSettingModel::Instance()->LanguageChange.size(), 0u);
}

// These labels are refreshed through the service's pool. Setting the language on the data manager
// alone is not enough: the service must be given the language and then told to update.
TEST_F(LocalizedComponentsTest, CrossLabelsRefreshThroughTheServiceAndShowEnglishForThai) {
    cross().languageType(vx_LanguageType::RU);
    auto* plain = labelled<Language::vx_LanguageText>("x", [](auto& t) {
        t.File = "strings";
        t.Key = "level_clear";
    });
    // The Russian text checks that Uppercase works beyond ASCII letters.
    auto* upper = labelled<Language::vx_LanguageText>("x", [](auto& t) {
        t.File = "strings";
        t.Key = "level_clear";
        t.Uppercase = true;
    });
    // KeyIndex 1 picks the second entry of Keys, "level_clear", so neither Key nor "missing" is
    // looked up.
    auto* multi = labelled<Language::Language::MultiKeyLanguageText>("x", [](auto& t) {
        t.File = "strings";
        t.Key = "PLAY";  // plays no part
        t.Keys = {"missing", "level_clear"};
        t.KeyIndex = 1;
    });
    h.frame();
    EXPECT_EQ(textOf(plain), "Уровень пройден");
    EXPECT_EQ(textOf(upper), "УРОВЕНЬ ПРОЙДЕН");
    EXPECT_EQ(textOf(multi), "Уровень пройден");

    // What the Cross home does after the picker: Thai has no Cross texts, so English shows.
    cross().languageType(vx_LanguageType::TH);
    auto& vx = Language::vx_LanguageService::Instance();
    // The data manager's language type is converted to the service's own language info first.
    // UpdateText comes last, since it redraws the labels with whatever language the service holds
    // by then.
    vx.Language(Language::vx_LanguageService::LanguageTypeToLanguageInfo(cross().languageType()));
    vx.UpdateText();
    EXPECT_EQ(textOf(plain), "Level Clear");
    EXPECT_EQ(textOf(upper), "LEVEL CLEAR");
    EXPECT_EQ(textOf(multi), "Level Clear");

    h.world().destroy(&plain->object());
    h.frame();
    // Three labels joined the pool and one was destroyed, so two remain.
    EXPECT_EQ(vx.LanguageTextPool().size(), 2u);
}

// Unlike the labels above, this component clears its text when the key is missing instead of
// keeping "x".
TEST_F(LocalizedComponentsTest, DynamicTextReadsOnceAndShowsEmptyForAMissingKey) {
    auto* play = labelled<LanuageDynamicText>("x", [](auto& t) { t.key = "PLAY"; });
    auto* none = labelled<LanuageDynamicText>("x", [](auto& t) { t.key = "nope"; });
    h.frame();
    EXPECT_EQ(textOf(play), "SPIELEN");
    EXPECT_EQ(textOf(none), "");
    // Thai has a text for PLAY, as the first test shows, so the unchanged German proves that this
    // component does not follow a language change.
    cross().languageType(vx_LanguageType::TH);
    EXPECT_EQ(textOf(play), "SPIELEN");
}

// The name is all that the checks compare, so the texture gets a size but no pixels.
engine::SpritePtr sprite(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->key = name;
    texture->width = texture->height = 4;
    return engine::makeSprite(texture, name);
}

TEST_F(LocalizedComponentsTest, PicturesShowTheCrossLanguagesSpriteOrKeepTheirs) {
    // The lists are indexed by the language's number, so their order matters: us is 0, de is 1 and
    // fr is 2.
    std::vector<engine::SpritePtr> three{sprite("us"), sprite("de"), sprite("fr")};
    std::vector<engine::SpritePtr> pressed{sprite("us-p"), sprite("de-p"), sprite("fr-p")};
    // Set before the components are built, because they choose their first sprite as they wake,
    // and the checks below run without a frame.
    cross().languageType(vx_LanguageType::FR);

    engine::Image* picture = nullptr;
    engine::Button* button = nullptr;
    {
        // Holds back waking until the sprite lists are assigned at the end of this block.
        engine::World::BuildScope scope(h.world());
        engine::Object* a = engine::createUiObject(h.world(), "Picture");
        picture = a->addComponent<engine::Image>();
        a->addComponent<LanguageImage>()->LanguageSprites = three;

        engine::Object* b = engine::createUiObject(h.world(), "Button");
        b->addComponent<engine::Image>();
        button = b->addComponent<engine::Button>();
        button->setTransition(engine::Selectable::Transition::SpriteSwap);
        auto* swap = b->addComponent<LanguageImageButton>();
        swap->LanguageSprites = three;
        swap->LanguagePressedSprites = pressed;
    }
    // The test sets no target graphic by hand, so the cast result is checked before it is used.
    auto* target = dynamic_cast<engine::Image*>(button->targetGraphic());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(picture->sprite()->name, "fr");
    EXPECT_EQ(target->sprite()->name, "fr");
    EXPECT_EQ(button->spriteState().pressed->name, "fr-p");

    // The language comes first, since UpdateImage chooses sprites by the language that is current
    // when it is called.
    cross().languageType(vx_LanguageType::DE);
    LanguageImageManager::Instance()->UpdateImage();
    EXPECT_EQ(picture->sprite()->name, "de");
    EXPECT_EQ(button->spriteState().pressed->name, "de-p");

    // With only three sprites there is none for this language. The normal and the pressed picture
    // both stay German, so the button does not mix two languages.
    cross().languageType(vx_LanguageType::CS);  // no twelfth sprite
    LanguageImageManager::Instance()->UpdateImage();
    EXPECT_EQ(picture->sprite()->name, "de");
    EXPECT_EQ(target->sprite()->name, "de");
    EXPECT_EQ(button->spriteState().pressed->name, "de-p");
}

}  // namespace

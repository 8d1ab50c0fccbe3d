// Cases the UI layer once got wrong: bad sheet data, listeners that change a toggle group,
// looping bursts and sprites set on a swapping button.

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/io/image.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite_library.h"
#include "harness.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Object;

class UiFaultCases : public ::testing::Test, public uitest::UiWorld {};

// A frame list with members of the wrong type is bad data: logged, never a crash.
TEST(SpriteSheetData, FramesWithWrongTypesAreSkippedNotThrown) {
    fs::path root = enginetest::makeTempDir("ui-probe-sheets");
    std::vector<std::uint8_t> pixels(8 * 8 * 4, 200);
    auto bytes = engine::encodePng({pixels, 8, 8, engine::PixelFormat::Rgba8});
    fs::create_directories(root / "UI");
    std::ofstream(root / "UI/odd.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    std::ofstream(root / "UI/odd.json")
        << R"({"frames": [{"name": "ok", "x": 0, "y": 0, "w": 8, "h": 8},
                          {"name": "text", "x": "4", "y": 0, "w": 4, "h": 4},
                          {"name": "null", "x": null, "y": 0, "w": 4, "h": 4},
                          {"name": "pivot", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": ["a", 1]}]})";
    {
        enginetest::Harness h{{.resourceRoot = root, .ui = true}};
        engine::Ui& ui = h.ui();
        std::shared_ptr<const engine::SpriteSheet> sheet;
        EXPECT_NO_THROW(sheet = ui.sprites().sheet("UI/odd"));
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->sprites.size(), 2u);  // "ok", and "pivot" with the default pivot
        EXPECT_TRUE(sheet->find("ok"));
        ASSERT_TRUE(sheet->find("pivot"));
        EXPECT_EQ(sheet->find("pivot")->pivot, (engine::Vec2{0.5f, 0.5f}));
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "malformed frame 'text'"));
    }
    fs::remove_all(root);
}

// A toggle's listener that shows another toggle of the same group while the group is switching.
TEST_F(UiFaultCases, ToggleGroupSurvivesListenersThatChangeItsMembers) {
    auto* group = make("Group", nullptr).object().addComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (const char* n : {"A", "B", "C", "D"}) {
        auto* t = make(n, &group->object()).object().addComponent<engine::Toggle>();
        t->setIsOnWithoutNotify(std::string(n) == "A");
        t->setGroup(group);
        toggles.push_back(t);
    }
    // F is hidden; it joins the group when shown.
    Object& hidden = make("F", &group->object()).object();
    hidden.setActive(false);
    auto* f = hidden.addComponent<engine::Toggle>();
    f->setIsOnWithoutNotify(false);
    f->setGroup(group);
    toggles[0]->onValueChanged.addListener([&](bool on) {
        if (!on) hidden.setActive(true);
    });
    toggles[1]->setIsOn(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(group->activeToggles().size(), 1u);
}

// A looping system's burst at the start of its cycle goes off in every cycle.
TEST_F(UiFaultCases, LoopingBurstsRepeatEveryCycle) {
    auto* ps = make("Sparks", nullptr).object().addComponent<engine::ParticleSystem>();
    ps->settings.rateOverTime = 0;
    ps->settings.bursts = {{0, 3}};
    ps->settings.startLifetime = {0.2f, 0.2f};
    ps->settings.looping = true;
    ps->settings.duration = 1;
    ps->stop(true);
    ps->play();
    ps->simulate(0.05f);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->simulate(0.9f);  // the first burst has died out
    EXPECT_EQ(ps->particleCount(), 0);
    ps->simulate(0.1f);  // into the second cycle
    ps->simulate(0.05f);
    EXPECT_EQ(ps->particleCount(), 3);
}

// A sprite the game gives a sprite-swap button while it is not in its normal state stays.
TEST_F(UiFaultCases, SpriteSwapKeepsASpriteSetWhileDisabled) {
    auto picture = [](const char* name) {
        auto t = std::make_shared<engine::Texture>();
        t->key = name;
        t->width = t->height = 8;
        return engine::makeSprite(t, name);
    };
    auto* img = make("Hint", nullptr).object().addComponent<engine::Image>();
    auto locked = picture("locked"), open = picture("open");
    img->setSprite(locked);
    auto* button = img->object().addComponent<engine::Button>();
    button->setTransition(engine::Selectable::Transition::SpriteSwap);
    button->setSpriteState({picture("pressed"), nullptr});
    button->setInteractable(false);
    img->setSprite(open);
    button->setInteractable(true);
    EXPECT_EQ(img->sprite()->name, "open");
}

}  // namespace

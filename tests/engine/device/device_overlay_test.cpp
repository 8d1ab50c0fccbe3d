/*
 * Drives the overlay that draws adverts, purchase confirmations and toasts over a game, and checks
 * what the player sees and which touches get through. Each test changes the device services
 * through a helper or openUrl, lets frames run so that the hook polls them and the overlay catches
 * up, then finds widgets by path and taps them. Results are read back from the journal, the store
 * listener and two touch counters. The fixture owns the engine harness, services, UI and overlay,
 * which depend on each other in that order.
 */
#include "engine/device/device_overlay.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/device_services.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "harness.h"
#include "ui_input.h"

namespace {

using engine::AdvertKind;

// Serves both as the product's id in the app and as its id in the GooglePlay store.
const std::string kCoins = "com.brisk.vellum.glimmerash.connect.tie1";

// Counts the touches that reach the game under the overlay, by either hit-test path.
class TouchCounter : public engine::Component, public engine::ColliderHandler {
    ENGINE_COMPONENT("TouchCounter", "devicetest.TouchCounter")
public:
    // Raised by the collider path alone. The fixture's gameClicks counts the button path, so the
    // pair shows which route let a touch through.
    int colliderDowns = 0;
    void onMouseDown() override { ++colliderDowns; }
};

// Records purchase answers only. The initialisation callbacks stay silent so that heard holds
// nothing but the reply to the button pressed.
struct StoreListener : engine::StoreListener {
    std::vector<std::string> heard;
    void onInitialized() override {}
    void onInitializeFailed(engine::InitializationFailureReason, const std::string&) override {}
    engine::ProcessingResult processPurchase(const engine::Product& p) override {
        heard.push_back("processPurchase " + p.id);
        // Complete settles the purchase, so it is not delivered again in a later case.
        return engine::ProcessingResult::Complete;
    }
    void onPurchaseFailed(const engine::Product& p, engine::PurchaseFailureReason r) override {
        heard.push_back("onPurchaseFailed " + p.id + " " + engine::toString(r));
    }
};

// The scripted services with the desktop's toasts, the UI, a game screen that counts the touches
// it gets, and the overlay over it all.
class OverlayTest : public ::testing::Test {
protected:
    // The order matters: the services must exist before a hook polls them, and the overlay takes
    // references to both the UI and the services, so it comes last. The closing frame runs the new
    // objects once before a test looks at them.
    OverlayTest() {
        auto config = engine::DeviceServicesConfig::scripted(h.engine().settings(), h.dataDir());
        // The toast tests need this, as they read what openUrl did from the overlay.
        config.toasts = true;
        device = std::make_unique<engine::DeviceServices>(h.engine(), std::move(config));
        servicesHook =
            h.engine().connectHook(engine::Engine::Hook::Services, [this] { device->poll(); });
        ui = std::make_unique<engine::Ui>(h.engine());
        buildGame();
        overlay = std::make_unique<engine::DeviceOverlay>(*ui, *device);
        h.frame();
    }
    // Takes things down in reverse. The overlay goes before the UI and services it refers to, and
    // the hook is disconnected before device is reset, since its lambda would otherwise poll
    // through a null pointer.
    ~OverlayTest() override {
        overlay.reset();
        ui.reset();
        servicesHook.disconnect();
        device.reset();
    }

    // Puts one target on each hit-test path: a button filling the canvas, and a board with a large
    // collider. A tap that nothing covers therefore raises both counters by one, and a covered tap
    // must raise neither.
    void buildGame() {
        engine::World& w = h.world();
        engine::Object* canvas = engine::createUiObject(w, "Game");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(1);
        engine::Object* button = engine::createUiObject(w, "Button", canvas);
        // Anchors in opposite corners with a zero size delta make the button fill the canvas at
        // whatever size the screen has.
        engine::RectTransform::of(*button).setAnchors({0, 0}, {1, 1});
        engine::RectTransform::of(*button).setSizeDelta({0, 0});
        button->addComponent<engine::Image>()->setColor(engine::Color::bytes(70, 130, 180));
        button->addComponent<engine::Button>()->onClick.addListener([this] { ++gameClicks; });
        engine::Object* board = engine::createUiObject(w, "Board", canvas);
        board->addComponent<engine::BoxCollider>()->setSize({4000, 4000});
        counter = board->addComponent<TouchCounter>();
    }

    // Loads an advert, flushes so that the load has finished, then shows it and runs a frame for
    // the overlay to build its widgets. A failed ASSERT returns from this helper only and not from
    // the calling test, so the advert test looks for the widget itself afterwards.
    void showAdvert(AdvertKind kind) {
        auto& ads = device->ads();
        if (kind == AdvertKind::Rewarded) {
            ads.loadRewardAd({});
            ASSERT_TRUE(ads.flush());
            ASSERT_TRUE(ads.showReward());
        } else {
            ads.getInterstitialAd("inter")->load({});
            ASSERT_TRUE(ads.flush());
            ASSERT_TRUE(ads.showInterAd("inter", 3));
        }
        h.frame();
    }

    // Brings the store to the point where the player is asked. No outcome is set here, so the one
    // in the engine's settings applies, and the callers depend on that being the on-screen
    // confirmation. The frame lets initialisation finish before the purchase starts, and the half
    // second carries the purchase to the question.
    void startPurchase() {
        device->store().initialize(
            &listener, {{kCoins, engine::ProductType::Consumable, {{"GooglePlay", kCoins}}}});
        h.frame();
        device->store().initiatePurchase(kCoins);
        h.step(0.5);
    }

    // A missing object gives a marker with its path, so a comparison fails with a readable message
    // instead of a null access. An object that is found must carry a Text.
    std::string textAt(std::string_view path) {
        engine::Object* o = h.find(path);
        if (!o) return "<nothing at " + std::string(path) + ">";
        return o->getComponent<engine::Text>()->text();
    }

    // Taps the game under the overlay, off to the side where only a full-screen cover is.
    void tapGame() { h.tapAt({20, h.input().screenSize().y * 0.3f}); }

    // Declared first so that it is destroyed last, after everything built on its engine.
    enginetest::Harness h;
    std::unique_ptr<engine::DeviceServices> device;
    engine::Connection servicesHook;
    std::unique_ptr<engine::Ui> ui;
    std::unique_ptr<engine::DeviceOverlay> overlay;
    StoreListener listener;
    TouchCounter* counter = nullptr;
    int gameClicks = 0;
};

// The overlay's root object exists even when idle; its children come and go with what there is to
// show. The tap proves that the idle root blocks neither hit-test path.
TEST_F(OverlayTest, NothingShowsAndTouchesReachTheGameWhenTheStandInsAreIdle) {
    ASSERT_NE(h.find("DeviceOverlay"), nullptr);
    EXPECT_EQ(h.find("DeviceOverlay/Advert"), nullptr);
    EXPECT_EQ(h.find("DeviceOverlay/Confirmation"), nullptr);
    EXPECT_EQ(h.find("DeviceOverlay/Banner"), nullptr);
    tapGame();
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(counter->colliderDowns, 1);
}

// Loading a scene removes the game's canvas but must leave the overlay's root in place, still last
// in the list of root canvases.
TEST_F(OverlayTest, OverlayStaysAboveAcrossScenesWithoutTakingTheCamera) {
    h.world().registerScene("Next", [](engine::World& w) {
        engine::Object* canvas = engine::createUiObject(w, "NextCanvas");
        canvas->addComponent<engine::Canvas>();
        // Matching the width: on a wide screen its world units differ from the overlay's.
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(0);
    });
    h.input().setScreenSize({1200, 1600});
    h.world().loadScene("Next");
    h.frame();
    ASSERT_NE(h.find("DeviceOverlay"), nullptr);
    ASSERT_EQ(h.find("Game"), nullptr);
    engine::Canvas* next = ui->findCanvas("NextCanvas");
    ASSERT_NE(next, nullptr);
    // The expected size comes from the new scene's canvas: a canvas height of 1600 gives 8. A
    // camera fitted to the overlay's canvas would fail here.
    EXPECT_FLOAT_EQ(ui->camera().orthographicSize(), next->size().y / 200);
    EXPECT_EQ(ui->rootCanvases().back()->object().name(), "DeviceOverlay");
}

TEST_F(OverlayTest, AdvertPaysOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        AdvertKind kind;
        double watched;
        std::string countdown;  // what the overlay reads just before Close
        bool rewarded;
    };
    // The texts fit a five-second countdown shown in rounded-up seconds: 1.5 watched leaves 3.5,
    // read as 4, and 4.5 leaves 0.5, read as 1 with the singular word. At 5.5 the countdown is
    // over, and only the rewarded kind speaks of a reward.
    const Case cases[] = {
        {AdvertKind::Rewarded, 1.5, "4 seconds left", false},
        {AdvertKind::Rewarded, 4.5, "1 second left", false},
        {AdvertKind::Rewarded, 5.5, "Reward earned", true},
        {AdvertKind::Interstitial, 5.5, "Advert finished", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        // The journal runs on across the cases, so it is emptied here to make the counts below
        // concern this advert alone.
        device->journal().clear();
        showAdvert(c.kind);
        ASSERT_NE(h.find("DeviceOverlay/Advert"), nullptr);
        EXPECT_EQ(textAt("DeviceOverlay/Advert/Label"), "Test advert");
        EXPECT_EQ(textAt("DeviceOverlay/Advert/Kind"),
                  c.kind == AdvertKind::Rewarded ? "Rewarded video" : "Interstitial");
        h.step(c.watched);
        EXPECT_EQ(textAt("DeviceOverlay/Advert/Countdown"), c.countdown);

        // The game underneath gets nothing while the advert covers it.
        tapGame();
        // The counters are never reset between cases. They stay at zero because each tap in the
        // loop lands on an advert, and the single tap after the loop, with the cover gone, brings
        // gameClicks to 1.
        EXPECT_EQ(gameClicks, 0);
        EXPECT_EQ(counter->colliderDowns, 0);
        // The tap on the cover must not have dismissed the advert, or there would be no Close to
        // press.
        ASSERT_TRUE(h.find("DeviceOverlay/Advert"));

        ASSERT_TRUE(enginetest::tap(h, *ui, "DeviceOverlay/Advert/Close"));
        // Flushed first, so that the journal already holds the results of closing when it is read.
        ASSERT_TRUE(device->ads().flush());
        EXPECT_EQ(h.find("DeviceOverlay/Advert"), nullptr);
        EXPECT_FALSE(device->screen().advert);
        // Closing at 4.5 seconds pays nothing and closing at 5.5 pays once, while an interstitial
        // watched to its end still pays nothing. The close itself is recorded once whatever the
        // kind or time.
        EXPECT_EQ(device->journal().count("ads", "rewarded.onFinishWithReward"),
                  c.rewarded ? 1u : 0u);
        EXPECT_EQ(device->journal().count("ads", "advertClosed"), 1u);
        h.step(0.5);
    }
    tapGame();
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(OverlayTest, PurchaseIsAnsweredOnTheTestStoreConfirmation) {
    struct Case {
        const char* press;
        std::string heard;
    };
    const Case cases[] = {
        {"Buy", "processPurchase " + kCoins},
        {"Cancel", "onPurchaseFailed " + kCoins + " UserCancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // The listener belongs to the fixture and is shared by both cases, so the first answer has
        // to be cleared before the second purchase.
        listener.heard.clear();
        startPurchase();
        ASSERT_NE(h.find("DeviceOverlay/Confirmation"), nullptr);
        EXPECT_EQ(textAt("DeviceOverlay/Confirmation/Panel/Title"),
                  "Test store — no money is charged");
        EXPECT_EQ(textAt("DeviceOverlay/Confirmation/Panel/Product"), kCoins);
        EXPECT_EQ(textAt("DeviceOverlay/Confirmation/Panel/Price"), "Price: $0.00");
        EXPECT_EQ(textAt("DeviceOverlay/Confirmation/Panel/Buy/Text"), "Buy");
        EXPECT_EQ(textAt("DeviceOverlay/Confirmation/Panel/Cancel/Text"), "Cancel");

        tapGame();
        EXPECT_EQ(gameClicks, 0);
        EXPECT_EQ(counter->colliderDowns, 0);
        // An open question is neither a purchase nor a refusal, so the listener has heard nothing
        // yet.
        EXPECT_TRUE(listener.heard.empty());

        ASSERT_TRUE(
            enginetest::tap(h, *ui, std::string("DeviceOverlay/Confirmation/Panel/") + c.press));
        // The answer reaches the listener through later polling, so time has to pass before heard
        // is compared.
        h.step(0.2);
        EXPECT_EQ(h.find("DeviceOverlay/Confirmation"), nullptr);
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(OverlayTest, ToastFadesAndGoes) {
    device->android().openUrl("market://details?id=com.other.game");
    h.frame();
    ASSERT_NE(h.find("DeviceOverlay/Toasts/Toast0"), nullptr);
    EXPECT_EQ(textAt("DeviceOverlay/Toasts/Toast0/Text"),
              "Opens market://details?id=com.other.game");
    // Looks the toast up afresh on each call, because the overlay removes it when its time is
    // over. A toast that is gone reads as -1, which passes none of the alpha checks below.
    auto alpha = [&] {
        engine::Object* toast = h.find("DeviceOverlay/Toasts/Toast0");
        return toast ? toast->getComponent<engine::CanvasGroup>()->alpha() : -1.f;
    };
    EXPECT_FLOAT_EQ(alpha(), 1);
    // A toast never takes a touch meant for the game.
    tapGame();
    EXPECT_EQ(gameClicks, 1);

    // Stops half a fade before the end of the toast's life, where it must be partly transparent.
    // The next step of one whole fade ends half a fade after that life, when the object must be
    // gone.
    h.step(engine::Toasts::kSeconds - engine::DeviceOverlay::kToastFadeSeconds / 2);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    h.step(engine::DeviceOverlay::kToastFadeSeconds);
    EXPECT_EQ(h.find("DeviceOverlay/Toasts/Toast0"), nullptr);
}

TEST_F(OverlayTest, ToastsStackNewestLowest) {
    device->android().openUrl("https://example.com");
    h.frame();
    device->android().openUrl("market://details?id=com.other.game");
    h.frame();
    engine::Object* older = h.find("DeviceOverlay/Toasts/Toast0");
    engine::Object* newer = h.find("DeviceOverlay/Toasts/Toast1");
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(textAt("DeviceOverlay/Toasts/Toast1/Text"),
              "Opens market://details?id=com.other.game");
    // Compares the top edge of the newer toast with the bottom edge of the older one, with y
    // growing upwards, so the two may not even overlap.
    const auto lower = engine::RectTransform::of(*newer).worldCorners()[1].y;
    const auto upper = engine::RectTransform::of(*older).worldCorners()[0].y;
    EXPECT_LT(lower, upper);
}

// Drawn with the real fonts at the phone sizes the games are played at: every label fits its
// rectangle and every widget stays on screen. The pictures are left in the temporary folder for a
// look.
TEST_F(OverlayTest, DrawnClearlyAtPhoneSizes) {
    engine::Renderer renderer(h.engine(), *ui, 540, 960);
    ASSERT_TRUE(renderer.ok());
    const std::filesystem::path shots = std::filesystem::temp_directory_path();

    // Checks whatever is on screen at the time of the call, at both sizes, so the caller has to
    // raise the widgets first. The last argument names the widget whose fill colour is probed.
    auto check = [&](const std::string& what, engine::Color colour, std::string_view at) {
        for (auto [w, ht] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            SCOPED_TRACE(what + " at " + std::to_string(w) + "x" + std::to_string(ht));
            // The resize comes before the frame so that the layout and the captured picture both
            // belong to the new size.
            renderer.resize(w, ht);
            h.frame();
            engine::ScreenImage shot = renderer.capture();
            ASSERT_EQ(shot.width, w);
            engine::saveScreenPng(
                shot, shots / ("device-overlay-" + what + "-" + std::to_string(w) + "x" +
                               std::to_string(ht) + ".png"));
            const engine::Camera camera = ui->camera();
            for (auto* g : h.find("DeviceOverlay")->getComponentsInChildren<engine::Graphic>()) {
                engine::Object& o = g->object();
                // The bounds start inside out, so the first corner sets all four of them and the
                // others can only widen the box.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (engine::Vec3 corner : engine::RectTransform::of(o).worldCorners()) {
                    engine::Vec2 p = camera.worldToScreen(corner);
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                // One pixel of slack on each side allows for rounding in the projection.
                EXPECT_TRUE(x0 >= -1 && y0 >= -1 && x1 <= w + 1 && y1 <= ht + 1)
                    << o.path() << " leaves the screen";
                if (auto* text = dynamic_cast<engine::Text*>(g)) {
                    // Wrapped at the rectangle's width, all of it fits: no line is dropped.
                    const engine::Vec2 size = engine::RectTransform::of(o).size();
                    EXPECT_LE(text->layout().width, size.x + 0.5f)
                        << o.path() << " is cut off at the side";
                    EXPECT_LE(text->preferredHeight(), size.y + 0.5f)
                        << o.path() << " is cut off below";
                }
            }
            // The widget's own colour shows at its centre, a little off any caption.
            engine::Object* probe = h.find(at);
            ASSERT_NE(probe, nullptr);
            const engine::Vec2 centre = ui->screenPointOf(*probe);
            // Screen points count y from the bottom and picture rows count from the top, hence the
            // subtraction from the height. At 540x960 the sample lies 13 pixels right of the
            // centre and 12 above it; at 1080x1920 it is 27 and 24, so the offset grows with the
            // widget.
            const engine::Color seen = shot.at(static_cast<int>(centre.x) + w / 40,
                                               ht - static_cast<int>(centre.y) - ht / 80);
            EXPECT_NEAR(seen.r, colour.r, 0.05f) << at;
            EXPECT_NEAR(seen.g, colour.g, 0.05f) << at;
            EXPECT_NEAR(seen.b, colour.b, 0.05f) << at;
        }
    };

    showAdvert(AdvertKind::Rewarded);
    h.step(1.5);
    check("advert", engine::Color::bytes(240, 240, 240), "DeviceOverlay/Advert/Close");
    // The advert covers the whole screen, so it has to be closed before the store picture is set
    // up.
    ASSERT_TRUE(enginetest::tap(h, *ui, "DeviceOverlay/Advert/Close"));

    // The banner, the toast and the confirmation are raised one after another without a check
    // between, so that one round measures them together.
    device->ads().newBannerView("banner", "MainActivity", 0)->load({});
    ASSERT_TRUE(device->ads().flush());
    device->android().openUrl("market://details?id=com.other.game");
    startPurchase();
    check("store", engine::Color::bytes(36, 150, 70), "DeviceOverlay/Confirmation/Panel/Buy");
    // While it stays up, the confirmation makes no new glyphs from frame to frame.
    auto* product =
        h.find("DeviceOverlay/Confirmation/Panel/Product")->getComponent<engine::Text>();
    const std::uint64_t version = product->version();
    h.step(0.2);
    EXPECT_EQ(product->version(), version);
}

}  // namespace

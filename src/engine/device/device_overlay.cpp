/*
 * Builds a fixed tree of widgets once and then refreshes it each frame from a snapshot of the
 * device services. DeviceOverlay owns the canvas object and its place among the other canvases,
 * while DeviceOverlayView, a component on that object, does the drawing. State flows one way, from
 * DeviceServices::screen() into the widgets; the buttons change nothing here but call the ad
 * library or the store, and the result shows up in a later snapshot. The view borrows the
 * services, so it has to be detached before they go away.
 */
#include "engine/device/device_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/device_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Canvas units at the 1080 x 1920 reference; every panel stretches across the width, so a
// narrower or wider screen keeps it whole.
constexpr float kMargin = 40;
constexpr float kBannerHeight = 150;
// 220 units up, so that toasts clear a banner at the bottom by 70.
constexpr float kToastBottom = kBannerHeight + 70;
constexpr float kToastGap = 20;
constexpr float kToastMinHeight = 110;

const Color kAdvertBackground = Color::bytes(18, 22, 31);
const Color kAdvertAccent = Color::bytes(255, 210, 64);
const Color kMuted = Color::bytes(170, 178, 196);
const Color kInk = Color::bytes(28, 30, 36);
const Color kPaper = Color::bytes(250, 250, 250);
const Color kBuy = Color::bytes(36, 150, 70);
const Color kCancel = Color::bytes(222, 222, 226);

// Anchors are fractions of the parent, with y growing upwards; the offsets move the lower left and
// upper right corners away from them.
Object* node(World& world, const char* name, Object* parent, Vec2 anchorMin, Vec2 anchorMax,
             Vec2 offsetMin, Vec2 offsetMax) {
    Object* o = createUiObject(world, name, parent);
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors(anchorMin, anchorMax);
    rt.setOffsetMin(offsetMin);
    rt.setOffsetMax(offsetMax);
    return o;
}

Object* fullScreen(World& world, const char* name, Object* parent) {
    return node(world, name, parent, {0, 0}, {1, 1}, {}, {});
}

// A band across the parent's width at `y` from its centre, `height` tall.
Object* row(World& world, const char* name, Object* parent, float y, float height,
            float inset = kMargin) {
    // A row at y = 270 with height 90 spans 225 to 315 above the centre. Callers choose y and
    // height so that rows do not overlap.
    return node(world, name, parent, {0, 0.5f}, {1, 0.5f}, {inset, y - height / 2},
                {-inset, y + height / 2});
}

// `blocks` decides whether the image stops UI touches or lets them through to what lies beneath.
Image* fill(Object* o, Color colour, bool blocks) {
    Image* image = o->addComponent<Image>();
    image->setColor(colour);
    image->setRaycastTarget(blocks);
    return image;
}

Text* label(Object* o, std::string text, int size, Color colour, bool bold = false) {
    Text* t = o->addComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->setFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    t->setColor(colour);
    t->setAlignment(TextAnchor::MiddleCenter);
    // Text never takes touches, so a press on a caption reaches the button face under it.
    t->setRaycastTarget(false);
    return t;
}

// The face image is the touch target. The button comes back without a listener; the caller adds
// one.
Button* button(World& world, Object* o, const char* caption, Color face, Color ink) {
    fill(o, face, true);
    Button* b = o->addComponent<Button>();
    label(fullScreen(world, "Text", o), caption, 60, ink, true);
    return b;
}

// Takes the collider touches too: the full-screen image already stops the UI ones.
BoxCollider* blockColliders(Object* o) {
    return o->addComponent<BoxCollider>();
}

// Called every frame, so it touches the object only when the state really changes. A null object
// is ignored.
void show(Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// Long product ids have no spaces to wrap at: the label shrinks until the id fits on one line.
void fitOnOneLine(Text& t, const std::string& text, int size, int smallest) {
    // Starts again from the full size, so a short id after a long one grows back. From 48 down to
    // 24 the steps are 43, 38, 34, 30, 27, 24; at `smallest` it stops even if the text is still
    // too wide.
    t.setText(text);
    t.setFontSize(size);
    const float width = t.rectTransform().rect().width;
    while (t.fontSize() > smallest && t.preferredWidth() > width)
        t.setFontSize(std::max(smallest, t.fontSize() * 9 / 10));
}

std::string secondsLeft(float seconds) {
    // Rounded up, so 0.2 still reads "1 second left" and the count reaches zero only when the time
    // is really over.
    const int whole = static_cast<int>(std::ceil(seconds));
    return std::to_string(whole) + (whole == 1 ? " second left" : " seconds left");
}

}  // namespace

// Follows the screen state of the stand-ins every frame; its buttons answer them.
class DeviceOverlayView final : public Component {
    ENGINE_COMPONENT("DeviceOverlay", "engine.device.DeviceOverlay")
public:
    explicit DeviceOverlayView(DeviceServices* services) : services_(services) {}
    void build();
    // After this update() does nothing and the buttons have no effect, although the object may
    // live a little longer.
    void detach() { services_ = nullptr; }

protected:
    void update() override;

private:
    void showBanner(const BannerOnScreen& banner);
    void showAdvert(const std::optional<AdvertOnScreen>& advert);
    void showConfirmation(const std::optional<PurchaseConfirmation>& purchase);
    void showToasts(const std::vector<Toast>& toasts);
    Object* toastRow(std::size_t index);

    // Borrowed; null once detached.
    DeviceServices* services_;
    Handle<Object> banner_, advert_, confirmation_, toasts_;
    Handle<Text> advertKind_, countdown_, hint_, product_, price_;
    Handle<BoxCollider> advertBlocker_, confirmationBlocker_;
    // Grows to the largest number of toasts shown at once; spare rows are hidden and reused.
    std::vector<Handle<Object>> toastRows_;
    // The product label's width at the last fit; -1 matches no real width.
    float fittedWidth_ = -1;
};

// Children in draw order: the banner under the advert, the toasts over everything.
void DeviceOverlayView::build() {
    // Runs once, after the component is attached, because it needs world() and object(). The other
    // methods rely on the handles it fills.
    World& w = world();
    Object* root = &object();

    Object* banner = node(w, "Banner", root, {0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight});
    // The banner lets touches through, unlike the advert and the confirmation.
    fill(banner, Color::bytes(58, 62, 72), false);
    label(fullScreen(w, "Text", banner), BannerOnScreen::kLabel, 48, Color::white(), true);
    banner_ = banner;

    Object* advert = fullScreen(w, "Advert", root);
    fill(advert, kAdvertBackground, true);
    advertBlocker_ = blockColliders(advert);
    label(row(w, "Label", advert, 400, 160), AdvertOnScreen::kLabel, 112, Color::white(), true);
    advertKind_ = label(row(w, "Kind", advert, 270, 90), "", 56, kMuted);
    countdown_ = label(row(w, "Countdown", advert, 40, 160), "", 96, kAdvertAccent, true);
    hint_ = label(row(w, "Hint", advert, -180, 180, 2 * kMargin), "", 48, kMuted);
    // Pinned to the top right corner: 300 wide and 130 tall, 40 in from both edges.
    Object* close = node(w, "Close", advert, {1, 1}, {1, 1}, {-kMargin - 300, -kMargin - 130},
                         {-kMargin, -kMargin});
    button(w, close, "Close", Color::bytes(240, 240, 240), kInk)
        ->onClick.addPersistentListener([this] {
            // Checked at the time of the click, since the view can outlive the services.
            if (services_) services_->ads().closeAdvert();
        });
    advert_ = advert;

    Object* confirmation = fullScreen(w, "Confirmation", root);
    fill(confirmation, Color{0, 0, 0, 0.7f}, true);
    confirmationBlocker_ = blockColliders(confirmation);
    // 820 tall around the centre. The rows below are placed from that centre and the buttons from
    // the bottom edge, so a change of height has to keep the two apart.
    Object* panel =
        node(w, "Panel", confirmation, {0, 0.5f}, {1, 0.5f}, {kMargin, -410}, {-kMargin, 410});
    fill(panel, kPaper, true);
    // Room for the title on two lines: it wraps on a narrow screen.
    label(row(w, "Title", panel, 270, 200), DeviceOverlay::kStoreTitle, 64, kInk, true);
    label(row(w, "Question", panel, 120, 70), "You are buying", 48, Color::bytes(90, 94, 104));
    product_ = label(row(w, "Product", panel, 30, 90), "", 48, kInk, true);
    price_ = label(row(w, "Price", panel, -65, 70), "", 48, Color::bytes(90, 94, 104));
    // Cancel ends 20 before the middle and Buy starts 20 after it, which leaves a gap of 40
    // between them at any width.
    Object* cancel = node(w, "Cancel", panel, {0, 0}, {0.5f, 0}, {kMargin, kMargin},
                          {-kMargin / 2, kMargin + 150});
    button(w, cancel, "Cancel", kCancel, kInk)->onClick.addPersistentListener([this] {
        if (services_) services_->store().answerConfirmation(false);
    });
    Object* buy =
        node(w, "Buy", panel, {0.5f, 0}, {1, 0}, {kMargin / 2, kMargin}, {-kMargin, kMargin + 150});
    button(w, buy, "Buy", kBuy, Color::white())->onClick.addPersistentListener([this] {
        if (services_) services_->store().answerConfirmation(true);
    });
    confirmation_ = confirmation;

    toasts_ = fullScreen(w, "Toasts", root);

    // Hidden until a snapshot asks for them; the toast layer stays active because its rows are
    // shown one by one.
    show(banner, false);
    show(advert, false);
    show(confirmation, false);
}

void DeviceOverlayView::update() {
    if (!services_) return;
    // One snapshot serves all four parts, so they agree with each other within a frame.
    const DeviceScreen screen = services_->screen();
    showBanner(screen.banner);
    showAdvert(screen.advert);
    showConfirmation(screen.purchase);
    showToasts(screen.toasts);
}

void DeviceOverlayView::showBanner(const BannerOnScreen& banner) {
    show(banner_.get(), banner.shown);
    if (!banner.shown) return;
    RectTransform& rt = RectTransform::of(*banner_);
    // Anchor and pivot share the same edge, so the banner grows inwards from it: down from the top
    // or up from the bottom.
    const float edge = banner.position == BannerPosition::Top ? 1.f : 0.f;
    rt.setAnchors({0, edge}, {1, edge});
    rt.setPivot({0.5f, edge});
    rt.setAnchoredPosition({0, 0});
    // The anchors already span the width, so the extra width is 0 and only the height counts.
    rt.setSizeDelta({0, kBannerHeight});
}

void DeviceOverlayView::showAdvert(const std::optional<AdvertOnScreen>& advert) {
    show(advert_.get(), advert.has_value());
    if (!advert) return;
    const bool rewarded = advert->kind == AdvertKind::Rewarded;
    // `done` switches the countdown to its closing text and, for a rewarded advert, drops the
    // warning about closing early.
    const bool done = advert->secondsLeft <= 0;
    advertKind_->setText(rewarded ? "Rewarded video" : "Interstitial");
    countdown_->setText(!done      ? secondsLeft(advert->secondsLeft)
                        : rewarded ? "Reward earned"
                                   : "Advert finished");
    hint_->setText(rewarded && !done ? "Closing before the countdown ends gives no reward"
                                     : "Close to go back to the game");
    // The collider has a size of its own, so it is set again every frame the advert shows and
    // keeps covering the panel when the screen is resized.
    advertBlocker_->setSize(RectTransform::of(*advert_).size());
}

void DeviceOverlayView::showConfirmation(const std::optional<PurchaseConfirmation>& purchase) {
    show(confirmation_.get(), purchase.has_value());
    if (!purchase) return;
    // Fitted again only when the id or the width changes, so the label keeps its glyphs.
    const float width = product_->rectTransform().rect().width;
    if (product_->text() != purchase->productId || width != fittedWidth_) {
        // Between 48 and 24: the same size as the rows around it when the id fits, half of that at
        // the smallest.
        fitOnOneLine(*product_, purchase->productId, 48, 24);
        fittedWidth_ = width;
    }
    price_->setText("Price: " + purchase->price);
    confirmationBlocker_->setSize(RectTransform::of(*confirmation_).size());
}

// Creates rows up to `index` when they are missing. showToasts asks for the highest index first,
// so one call can add several.
Object* DeviceOverlayView::toastRow(std::size_t index) {
    while (toastRows_.size() <= index) {
        World& w = world();
        const std::string name = "Toast" + std::to_string(toastRows_.size());
        Object* o = createUiObject(w, name, toasts_.get());
        fill(o, Color::bytes(34, 34, 38, 235), false);
        CanvasGroup* group = o->addComponent<CanvasGroup>();
        // Neither the row nor its text stops touches, so the game stays playable under a toast.
        group->setBlocksRaycasts(false);
        Object* text = node(w, "Text", o, {0, 0}, {1, 1}, {30, 20}, {-30, -20});
        label(text, "", 44, Color::white());
        toastRows_.emplace_back(o);
    }
    return toastRows_[index].get();
}

// The newest toast sits lowest; older ones stack above it.
void DeviceOverlayView::showToasts(const std::vector<Toast>& toasts) {
    // The bottom edge of the next toast. With two toasts of the minimum height the newest sits at
    // 220 and the older one at 220 + 110 + 20 = 350.
    float y = kToastBottom;
    for (std::size_t i = toasts.size(); i-- > 0;) {
        Object* o = toastRow(i);
        show(o, true);
        Text* text = o->find("Text")->getComponent<Text>();
        // Rows belong to positions in the list, not to particular toasts, so text, place and alpha
        // are all written again each frame.
        text->setText(toasts[i].text);
        RectTransform& rt = RectTransform::of(*o);
        rt.setAnchors({0.1f, 0}, {0.9f, 0});
        rt.setPivot({0.5f, 0});
        rt.setAnchoredPosition({0, y});
        // The 40 is the text's insets of 20 above and below. Text 100 tall gives a row of 140;
        // text 50 tall gives the minimum, 110. The text has to be set before it is measured.
        const float height = std::max(kToastMinHeight, text->preferredHeight() + 40);
        rt.setSizeDelta({0, height});
        // Opaque until the last half second, then fading in step with the time left: 0.25 seconds
        // gives an alpha of 0.5.
        o->getComponent<CanvasGroup>()->setAlpha(
            std::clamp(toasts[i].secondsLeft / DeviceOverlay::kToastFadeSeconds, 0.f, 1.f));
        y += height + kToastGap;
    }
    // Rows left over from a frame with more toasts.
    for (std::size_t i = toasts.size(); i < toastRows_.size(); ++i)
        show(toastRows_[i].get(), false);
}

// --- DeviceOverlay

DeviceOverlay::DeviceOverlay(Ui& ui, DeviceServices& services) {
    World& world = ui.world();
    Object* root = createUiObject(world, kObjectName);
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(kSortingOrder);
    // Matching the height is the view the camera takes with no canvas at all, so the overlay
    // never changes the games' world units on the frames it is the only canvas.
    root->addComponent<CanvasScaler>()->setMatchWidthOrHeight(1);
    // The overlay has to survive scene changes, as the services it shows do.
    world.dontDestroyOnLoad(root);
    root->addComponent<DeviceOverlayView>(&services)->build();
    root_ = root;
    // The first root canvas sets the camera: a new scene's canvases go before this one.
    sceneChanged_ = world.onSceneChanged([this](const std::string&, const std::string&) {
        // The root may already be gone when a scene changes, so the handle is asked each time.
        if (Object* o = root_.get()) o->setAsLastSibling();
    });
}

DeviceOverlay::~DeviceOverlay() {
    // The listener captures `this`, so it goes first, before the early return below.
    sceneChanged_.disconnect();
    Object* root = root_.get();
    // The engine has already destroyed the canvas, and the view with it.
    if (!root) return;
    // The services may go before the deferred destroy runs: the view stops asking them now.
    if (auto* view = root->getComponent<DeviceOverlayView>()) view->detach();
    root->world().destroy(root);
}

}  // namespace engine

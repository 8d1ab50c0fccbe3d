// The Riddle pack screen "Page_Rid" in either theme, and its templates: the pack row (picture
// with the pack's number, name, grid label and state mark) and the effect a newly opened pack's
// row shows once.

#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "frame/fx/show_hide_view.h"
#include "riddle/level_page_control.h"
#include "riddle/pagebtn.h"
#include "riddle/scenes/riddle_menu_art.h"
#include "riddle/scenes/riddle_menu_pieces.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"

namespace riddle::scenes {

namespace {

using engine::Object;

constexpr engine::Vec2 kRow{980, 190};
// Outlasts the burst: its particles start at 0 and live at most 1.1 seconds, so they are gone
// before the effect hides.
constexpr float kUnlockSeconds = 1.6f;

// The panel image is itself the row's root and carries the button, so a tap anywhere on the row
// counts, not just one on the picture or the text.
Object* buildPackRow(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    engine::Image* face = panel(w, "PageRow", parent, {0, 0}, kRow, look.dialog, 40);
    Object* root = &face->object();
    engine::RectTransform& rect = engine::RectTransform::of(*root);
    // Hung from the top edge, so rows can be placed by their distance down the list.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    // Without this the button would get no taps, as the panel is the graphic they have to hit.
    face->setRaycastTarget(true);
    // One alpha for the whole row, picture, badge and labels included. It is left untouched here,
    // unlike in the topic row, which is dimmed from the start.
    root->addComponent<engine::CanvasGroup>();
    auto* row = root->addComponent<Pagebtn>();
    engine::Handle<Pagebtn> self(row);
    root->addComponent<engine::Button>()->onClick.addPersistentListener([self] {
        if (Pagebtn* p = self.get()) p->button();
    });

    // The sprite is empty until the row is given its pack. The badge below is a child of this
    // picture, so it moves with it, and overhangs its lower right corner by 12 units (52 + 35
    // against 75).
    row->neir = picture(w, "Picture", root, {-380, 0}, {150, 150}, nullptr);
    // The number on a badge of its own: the pictures carry a white star in their middle.
    engine::Image* badge = picture(w, "Badge", &row->neir->object(), {52, -52}, {70, 70},
                                   discSprite(0.04f), look.badge);
    row->neitext = label(w, "Number", &badge->object(), {0, 0}, {70, 70}, "", 40, look.badgeText);
    row->pagetext = label(w, "Name", root, {-20, 28}, {500, 80}, "", 60, look.dialogTitle, true,
                          engine::TextAnchor::MiddleLeft);
    row->leveltext = label(w, "Grid", root, {-20, -42}, {500, 60}, "", 44, look.dialogText, false,
                           engine::TextAnchor::MiddleLeft);
    // Shows the lock at first; sp holds the tick and the arrow that can replace it.
    row->suo = picture(w, "Mark", root, {390, 0}, {96, 96}, lockSprite(), look.dialogTitle);
    row->sp = {tickSprite(), arrowSprite()};
    row->BGsprite = tileSprite(highlighted(look.dialog, look.slotGlow), 104, 104, 40, true);
    // Only the path is kept, so the effect costs nothing for rows that never show it.
    row->jieobj = packUnlockPath(theme);
    return root;
}

Object* buildPackUnlock(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    // Everything but slotGlow is clear, so the row stays visible through the effect.
    const TileArt glow{engine::Color::clear(),
                       engine::Color::clear(),
                       look.slotGlow,
                       engine::Color::clear(),
                       14,
                       0};
    // Grows the row's size to 1004 by 214, which puts the frame 12 units outside the row on each
    // side.
    engine::Image* frame =
        panel(w, "PageUnlock", parent, {0, 0}, kRow + engine::Vec2{24, 24}, glow, 48);
    Object* root = &frame->object();
    label(w, "Text", root, {200, -60}, {220, 44}, "UNLOCKED!", 34, look.slotGlow);
    Object* burst = uiObject(w, "Burst", root, {0, 0}, {10, 10});
    auto* particles = burst->addComponent<engine::ParticleSystem>();
    particles->setSprite(discSprite(0.6f));
    // The burst lies over the row and would otherwise catch taps meant for it.
    particles->setRaycastTarget(false);
    auto& s = particles->settings;
    // With no looping and no steady rate, the 36 particles released at time 0 are the only ones.
    s.looping = false;
    s.duration = 0.2f;
    s.rateOverTime = 0;
    s.bursts = {{0, 36}};
    s.startLifetime = {0.5f, 1.1f};
    s.startSpeed = {200, 520};
    s.startSize = {14, 30};
    s.startColor = look.slotGlow;
    s.startColorMax = engine::Color::white();
    s.shapeRadius = 200;
    s.endSize = 0.2f;
    s.endColor = engine::Color::white().withAlpha(0);
    // Shown once, then gone with its row's next build.
    auto* view = root->addComponent<ShowHideView>();
    view->autoHide = true;
    view->stayDuration = kUnlockSeconds;
    view->destroyOnHide = true;
    return root;
}

}  // namespace

// Shared by registration and the scene, so both name the same template for a theme.
std::string packRowPath(Theme theme) {
    return themed("Prefabs/Riddle/PageRow", theme);
}

std::string packUnlockPath(Theme theme) {
    return themed("Prefabs/Riddle/PageUnlock", theme);
}

// Both themes are registered up front. The row's template stores the path of the unlock effect, so
// the two belong together for each theme.
void registerPageTemplates(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        world.registerTemplate(packRowPath(theme), [theme](engine::World& w, Object* p) {
            return buildPackRow(w, p, theme);
        });
        world.registerTemplate(packUnlockPath(theme), [theme](engine::World& w, Object* p) {
            return buildPackUnlock(w, p, theme);
        });
    }
}

// Stacks the list first, then the header, then the mask, each drawing over the one before. The
// rows aren't built here: the control gets the template's path and the content to put them in.
void buildPageScene(engine::World& w, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* canvas = menuCanvas(w, look);
    auto* control = w.createObject("LevelPageControl")->addComponent<LevelPageControl>();
    engine::Handle<LevelPageControl> h(control);
    // The handle is checked at the moment of the press, so a callback that outlives the control
    // does nothing.
    auto on = [h](void (LevelPageControl::*action)()) {
        return [h, action] {
            if (LevelPageControl* c = h.get()) (c->*action)();
        };
    };

    // Leaves room for kPacks rows at kRowStep each plus 20 units, so a change to either constant
    // resizes the list as well.
    ScrollList list =
        scrollList(w, canvas, 20 + LevelPageControl::kRowStep * LevelPageControl::kPacks);
    control->scroRt = list.viewport;
    control->grid = list.content;
    control->pagetran = packRowPath(theme);

    // The title is fixed, so the control gets no reference to it, unlike on the level list.
    MenuHeader top = menuHeader(w, canvas, look, "PACKS", on(&LevelPageControl::back));
    ShopPlace shop = shopPlace(w, top.header, look, theme, on(&LevelPageControl::OnShopBtnClick));
    control->schengbtn = shop.shop;
    control->spePanl = shop.offer;

    control->zhepanl = menuMask(w, canvas, theme);
}

}  // namespace riddle::scenes

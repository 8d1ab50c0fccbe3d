// The Search win, pause, hint and settings dialogs in both themes.

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/startup_art.h"
#include "search/hint_panel.h"
#include "search/scenes/game_sea_look.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/ui_pause.h"
#include "search/ui_setting_dialog.h"
#include "search/ui_win.h"
#include "services/scenes/panel_pieces.h"

namespace search::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;
namespace ss = services::scenes;

using frame::scenes::bound;

// The root fills the parent and carries UIWin, while the visible parts hang under body. The
// builder stores the stars and the time text in UIWin's fields, so the dialog can change them
// without searching the tree by name.
Object* buildFinish(engine::World& w, Object* parent, Theme theme) {
    const ss::PanelLook& look = gameSeaLook(theme).panel;
    Object* root = fs::fill(w, "Finish", parent);
    auto* win = root->addComponent<UIWin>();
    engine::Handle<UIWin> self(win);
    Object* body = ss::dialogBody(w, root, look, {900, 900}, "WELL DONE!");
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -210, 0 and 210, the middle one 30 units higher. At 180 wide they
        // leave gaps of 30.
        Object* star = fs::uiObject(
            w, "Star" + std::to_string(i), body,
            {-210.f + 210.f * static_cast<float>(i), i == 1 ? 170.f : 140.f}, {180, 180});
        auto* image = star->addComponent<engine::Image>();
        image->setPreserveAspect(true);
        // The order in xing is left to right. No sprite is set here, only the image that will show
        // one.
        win->xing[static_cast<std::size_t>(i)] = image;
    }
    ss::text(w, "TimeCaption", body, {0, -20}, {500, 60}, "TIME", 40, look.quietText);
    win->time = ss::text(w, "Time", body, {0, -90}, {500, 100}, "00:00", 80, look.title);
    // Home and Next share one handler, told apart by its argument: true for Home, false for Next.
    // Swapping the values would swap the buttons' actions.
    ss::textButton(w, "Home", body, {-200, -300}, {320, 130}, look.button, "HOME", 54,
                   look.buttonText, bound(self, [](UIWin& d) { d.onBtnClick(true); }));
    ss::textButton(w, "Next", body, {200, -300}, {320, 130}, look.accent, "NEXT", 54,
                   look.accentText, bound(self, [](UIWin& d) { d.onBtnClick(false); }));
    return root;
}

// UIPause gets no references to its parts; the two buttons only call into it. Continue covers y
// from -45 to 85 and Home from -220 to -100, which keeps 55 units between them.
Object* buildPause(engine::World& w, Object* parent, Theme theme) {
    const ss::PanelLook& look = gameSeaLook(theme).panel;
    Object* root = fs::fill(w, "Pause", parent);
    auto* pause = root->addComponent<UIPause>();
    engine::Handle<UIPause> self(pause);
    Object* body = ss::dialogBody(w, root, look, {800, 660}, "PAUSED");
    ss::textButton(w, "Continue", body, {0, 20}, {460, 130}, look.accent, "CONTINUE", 54,
                   look.accentText, bound(self, [](UIPause& d) { d.OnContinueBtnClick(); }));
    ss::textButton(w, "Home", body, {0, -160}, {460, 120}, look.button, "HOME", 50, look.buttonText,
                   bound(self, [](UIPause& d) { d.OnHomeBtnClick(); }));
    return root;
}

// Builds the frame of the hint list but none of its rows: HintPanel receives the empty column and
// the path of the row template for the same theme.
Object* buildHintPanel(engine::World& w, Object* parent, Theme theme) {
    const ss::PanelLook& look = gameSeaLook(theme).panel;
    Object* root = fs::fill(w, "HintPanel", parent);
    auto* hint = root->addComponent<HintPanel>();
    engine::Handle<HintPanel> self(hint);
    Object* body = ss::dialogBody(w, root, look, {860, 1220}, "HINT");
    ss::text(w, "Subtitle", ss::fromTop(w, "SubtitleBar", body, -180, {760, 70}), {0, 0}, {760, 70},
             "Choose a word to reveal", 40, look.quietText, false);
    // Eight words at most, one under the other.
    Object* content = ss::fromTop(w, "Content", body, -240, {700, 8 * 110});
    // With the pivot on the top edge, a change of the column's height moves its bottom edge and
    // leaves the first row in place.
    engine::RectTransform::of(*content).setPivot({0.5f, 1});
    auto* column = content->addComponent<engine::VerticalLayoutGroup>();
    // The column only positions the rows; their width and height stay as their own template sets
    // them.
    column->setChildControlSize(false, false);
    column->setChildForceExpand(false, false);
    column->setChildAlignment(engine::TextAnchor::UpperCenter);
    // Eight rows have seven gaps, 42 units together, which leaves 838 of the 880 for the rows:
    // each can be up to about 104 high before the list outgrows its column.
    column->setSpacing(6);
    hint->Content = content;
    hint->itemTemplate = hintItemPath(theme);
    ss::closeButton(w, body, look, bound(self, [](HintPanel& d) { d.OnCloseBtnClick(); }));
    return root;
}

// The number is what the dialog receives on a tap and the slot of the tick in its Language list,
// so it need not match the position in the table: Deutsch is third but has number 3, not 2. Names
// are UTF-8 bytes; the French one is split in two literals because a hex escape would otherwise
// swallow the "a" that follows it.
struct LanguageItem {
    int language;
    const char* name;
};
// Korean has no pack of its own, so no item.
constexpr std::array<LanguageItem, 5> kLanguageItems{{{0, "English"},
                                                      {1,
                                                       "Fran\xC3\xA7"
                                                       "ais"},
                                                      {3, "Deutsch"},
                                                      {4, "Espa\xC3\xB1ol"},
                                                      {5, "Portugu\xC3\xAAs"}}};

Object* buildSetting(engine::World& w, Object* parent, Theme theme) {
    const ss::PanelLook& look = gameSeaLook(theme).panel;
    Object* root = fs::fill(w, "Setting", parent);
    auto* setting = root->addComponent<UISettingDialog>();
    engine::Handle<UISettingDialog> self(setting);
    Object* body = ss::dialogBody(w, root, look, {900, 1160}, "SETTINGS");

    engine::Button* sound = ss::textButton(
        w, "Sound", body, {0, 300}, {600, 130}, look.button, "SOUND", 54, look.buttonText,
        bound(self, [](UISettingDialog& d) { d.OnSoundBtnClick(); }));
    // The mark is a child of the button, so it moves and hides with it. Centred 230 to the right
    // and 80 wide, it ends at 270, inside the button's half-width of 300.
    Object* mark = fs::uiObject(w, "SoundOn", &sound->object(), {230, 0}, {80, 80});
    fs::image(mark, fs::art::checkMark(), look.accent);
    setting->SoundImage = mark;

    ss::text(w, "LanguageCaption", body, {0, 150}, {700, 60}, "PUZZLE LANGUAGE", 40,
             look.quietText);
    constexpr float kItem = UISettingDialog::kItemWidth;
    const float items = kItem * static_cast<float>(kLanguageItems.size());
    // The window is narrower than the row of items by exactly kMaxScroll, so with clamped movement
    // that is the full distance the list can travel. Adding a language widens the window, not the
    // travel.
    const float viewport = items - UISettingDialog::kMaxScroll;
    Object* list = fs::uiObject(w, "LanguageList", body, {0, 40}, {viewport, 150});
    // The transparent image gives the list a surface for touches, so a drag can also begin in the
    // gaps between the items.
    fs::image(list, nullptr, engine::Color::clear())->setRaycastTarget(true);
    list->addComponent<engine::RectMask>();
    auto* scroll = list->addComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollView::MovementType::Clamped;
    Object* content = fs::uiObject(w, "Content", list, {0, 0}, {items, 150}, {0, 0.5f}, {0, 0.5f});
    engine::RectTransform& contentRect = engine::RectTransform::of(*content);
    // Anchor and pivot both sit on the left edge, so position 0 shows the first item and scrolling
    // to the end brings x to -kMaxScroll.
    contentRect.setPivot({0, 0.5f});
    contentRect.setAnchoredPosition({0, 0});
    scroll->setContent(&contentRect);
    setting->Content = &contentRect;
    setting->scrollRect = scroll;
    for (std::size_t i = 0; i < kLanguageItems.size(); ++i) {
        const LanguageItem item = kLanguageItems[i];
        // Positions count from the content's left edge: the first item is centred at half an item
        // width, the fifth at 4.5. The 10 units taken off the width become the gap between
        // neighbours.
        Object* cell = fs::uiObject(w, "Language" + std::to_string(item.language), content,
                                    {kItem * (static_cast<float>(i) + 0.5f), 0}, {kItem - 10, 140},
                                    {0, 0.5f}, {0, 0.5f});
        fs::plateImage(w, cell, look.row, look.panelEdge, 2, 30);
        // The number is copied into the handler, as the loop's item is gone by the time of a tap.
        fs::makeButton(cell, bound(self, [language = item.language](UISettingDialog& d) {
                           d.OnLanguageBtnClick(language);
                       }));
        ss::text(w, "Name", cell, {0, -30}, {kItem - 16, 60}, item.name, 28, look.text);
        Object* tick = fs::uiObject(w, "Tick", cell, {0, 28}, {60, 60});
        fs::image(tick, fs::art::checkMark(), look.accent);
        // Ticks are built hidden, since the builder does not know which language is chosen.
        tick->setActive(false);
        // Indexed by language number, so the list needs a slot 5; slot 2 is not filled here.
        setting->Language[static_cast<std::size_t>(item.language)] = tick;
    }

    ss::textButton(w, "Rate", body, {-170, -170}, {300, 120}, look.button, "RATE", 48,
                   look.buttonText, bound(self, [](UISettingDialog& d) { d.OnRateBtnClick(); }));
    ss::textButton(w, "FeedBack", body, {170, -170}, {300, 120}, look.button, "FEEDBACK", 42,
                   look.buttonText,
                   bound(self, [](UISettingDialog& d) { d.OnFeedBackBtnClick(); }));
    ss::closeButton(w, body, look, bound(self, [](UISettingDialog& d) { d.OnCloseBtnClick(); }));
    return root;
}

}  // namespace

// Registers one template per dialog and theme, eight in all. Nothing is built here; a builder runs
// when its template is used.
void registerGameDialogs(engine::World& world) {
    using Builder = Object* (*)(engine::World&, Object*, Theme);
    const std::pair<const char*, Builder> dialogs[] = {{"Finish_Sea", &buildFinish},
                                                       {"Pause_Sea", &buildPause},
                                                       {"HintPanel_Sea", &buildHintPanel},
                                                       {"Setting_Sea", &buildSetting}};
    // The name ends in the theme's enum number, as in "Dialog/Search/Pause_Sea_" plus that number,
    // so renumbering Theme renames the templates. The builder pointer and theme are captured by
    // value because the table and loop variables do not outlive this call.
    for (Theme theme : {Theme::Space, Theme::Ocean})
        for (const auto& [name, build] : dialogs)
            world.registerTemplate(
                "Dialog/Search/" + std::string(name) + "_" +
                    std::to_string(static_cast<int>(theme)),
                [build, theme](engine::World& w, Object* p) { return build(w, p, theme); });
}

}  // namespace search::scenes

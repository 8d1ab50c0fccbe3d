// The mode selection's dialogs and the jump buttons: the theme dialog (a preview of each theme
// and the frame that marks the chosen one), the new-version prompt, and the round buttons that
// lead straight into Connect or Cross.

#include "engine/ui/ui.h"
#include "frame/scenes/startup_art.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/startup/jump_to_connect.h"
#include "frame/startup/theme_change.h"
#include "frame/startup/update_panel.h"

namespace frame::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Shared by the previews and by the frame that surrounds them, so a change here resizes both.
constexpr Vec2 kPreviewSize{700, 380};
// Indexed by the theme's integer value. The centres are 440 apart and a preview is 380 high, which
// leaves a gap of 60; the frame reaches 22 past a preview, so it stays clear of the other one.
constexpr std::array<float, 2> kPreviewY{200, -240};

// A small picture of a theme: its sky and scenery in a rounded frame, with its name.
Object* buildPreview(engine::World& world, Object* parent, Theme shown, float y) {
    const StartupStyle& style = startupStyle(shown);
    Object* item =
        uiObject(world, shown == Theme::Space ? "Space" : "Ocean", parent, {0, y}, kPreviewSize);
    // This plate shows only as a border: the sky drawn over it is 28 smaller each way (672 by
    // 352), which leaves 14 on each side.
    plateImage(world, item, style.skyBottom);
    Object* sky = uiObject(world, "Sky", item, {0, 0}, kPreviewSize - Vec2{28, 28});
    image(sky, art::gradient(style.skyTop, style.skyBottom), Color::white());
    if (shown == Theme::Space) {
        // Offsets from the sky's centre. The sky reaches 336 sideways and 176 up or down, so keep
        // new points inside that.
        const Vec2 stars[] = {{-280, 120}, {-200, 40}, {-120, 140}, {-40, 70},  {60, 130},
                              {-250, -60}, {-90, -20}, {20, -120},  {150, -80}, {280, 110}};
        for (Vec2 at : stars)
            image(uiObject(world, "Star", sky, at, {10, 10}), art::disc(), Color::white());
        image(uiObject(world, "Planet", sky, {210, 40}, {120, 120}), art::disc(),
              Color::bytes(120, 84, 220));
        Object* band = uiObject(world, "Ring", sky, {210, 40}, {220, 70});
        image(band, art::planetRing(), Color::bytes(255, 214, 92, 220));
        band->setLocalEulerZ(-18);
    } else {
        const Vec2 bubbles[] = {{-260, 100}, {-170, 20}, {-60, 120}, {120, 90}, {240, 10}};
        // Paired with `bubbles` by index; the loop counts by `bubbles`, so both arrays need the
        // same length.
        const float sizes[] = {70, 40, 54, 36, 62};
        for (std::size_t i = 0; i < std::size(bubbles); ++i)
            image(uiObject(world, "Bubble", sky, bubbles[i], {sizes[i], sizes[i]}), art::bubble(),
                  Color::white().withAlpha(0.8f));
        // Anchored to both bottom corners, so it spans the sky's width with nothing added; the
        // offset of 60 is half its height of 120.
        Object* sea = uiObject(world, "Wave", sky, {0, 60}, {0, 120}, {0, 0}, {1, 0});
        image(sea, art::wave(), Color::bytes(6, 64, 130, 200));
    }
    // A child of the item rather than of the sky, and added last so that it is drawn over the
    // scenery.
    shadowedLabel(world, "Name", item, {0, -120}, {600, 100},
                  shown == Theme::Space ? "Space" : "Ocean", 68, Color::white(),
                  Color::bytes(0, 0, 0, 140));
    return item;
}

}  // namespace

// Builds the dialog's objects first and hands the ones that ThemeChange works with to its fields;
// taps on a preview go to FrameMove and the OK button goes to Close.
Object* buildThemeChange(engine::World& world, Object* parent, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* root = uiObject(world, "ThemeChange", parent, {0, 0}, {880, 1300});
    // The panel's plate takes taps itself, so one that misses the buttons stops here rather than
    // reaching what lies behind.
    plateImage(world, root, style.panel, style.panelEdge, 6)->setRaycastTarget(true);
    auto* dialog = root->addComponent<ThemeChange>();
    // The button callbacks hold this handle instead of the raw pointer and check it on each tap,
    // so a tap does nothing once the component is gone.
    engine::Handle<ThemeChange> owner(dialog);

    Object* title = uiObject(world, "Title", root, {0, 540}, {800, 120});
    label(title, "Choose a theme", 68, style.panelTitle, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    // `i` is at once the theme's value, the row in kPreviewY, the slot in ThemeItem and the
    // argument of FrameMove; these must keep agreeing. A tap on the second preview, for example,
    // calls FrameMove(1).
    for (int i = 0; i < 2; ++i) {
        Object* item = buildPreview(world, root, static_cast<Theme>(i),
                                    kPreviewY[static_cast<std::size_t>(i)]);
        makeButton(item, [owner, i] {
            if (ThemeChange* d = owner.get()) d->FrameMove(i);
        });
        dialog->ThemeItem[static_cast<std::size_t>(i)] = &engine::RectTransform::of(*item);
    }
    // Over the items, so it frames the chosen one.
    Object* frame = uiObject(world, "Frame", root, {0, kPreviewY[1]}, kPreviewSize + Vec2{44, 44});
    // Sliced, so the outline keeps its width and corners when stretched to 744 by 424.
    image(frame, art::ring(10, 44), style.button, true);
    // Pinned to the frame's top right corner as its child, so the mark travels along whenever the
    // frame moves.
    Object* check = uiObject(world, "Check", frame, {-10, -10}, {84, 84}, {1, 1}, {1, 1});
    image(check, art::disc(), style.button);
    image(uiObject(world, "Mark", check, {0, 0}, {60, 60}), art::checkMark(), style.buttonText);
    dialog->Frame = &engine::RectTransform::of(*frame);

    Object* ok = uiObject(world, "OK", root, {0, -545}, {420, 130});
    plateImage(world, ok, style.button);
    makeButton(ok, [owner] {
        if (ThemeChange* d = owner.get()) d->Close();
    });
    label(fill(world, "Label", ok), "OK", 60, style.buttonText, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    return root;
}

// The title, the message and the update button's label are created empty and passed to
// UpdatePanel, whose fields are the way to fill them in.
Object* buildUpdatePanel(engine::World& world, Object* parent, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* root = uiObject(world, "UpdatePanel", parent, {0, 0}, {860, 820});
    plateImage(world, root, style.panel, style.panelEdge, 6)->setRaycastTarget(true);
    auto* panel = root->addComponent<UpdatePanel>();
    engine::Handle<UpdatePanel> owner(panel);

    panel->title =
        label(uiObject(world, "Title", root, {0, 290}, {700, 110}), "", 66, style.panelTitle,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    panel->content =
        label(uiObject(world, "Content", root, {0, 50}, {720, 300}), "", 48, style.panelText);

    Object* update = uiObject(world, "Update", root, {0, -275}, {480, 140});
    plateImage(world, update, style.button);
    makeButton(update, [owner] {
        if (UpdatePanel* p = owner.get()) p->OnUpdateBtnClick();
    });
    panel->button = label(fill(world, "Label", update), "", 56, style.buttonText,
                          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    // Anchored to the panel's top right corner and moved 20 inwards on both axes.
    Object* close = uiObject(world, "Close", root, {-20, -20}, {96, 96}, {1, 1}, {1, 1});
    image(close, art::disc(), style.quietButton);
    makeButton(close, [owner] {
        if (UpdatePanel* p = owner.get()) p->guan();
    });
    // The two bytes are the UTF-8 form of the multiplication sign, which serves as the closing
    // cross.
    label(fill(world, "Label", close), "\xC3\x97", 64, style.quietButtonText,
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    panel->guanbtn = close;
    return root;
}

// One builder serves both games: `toCross` picks the mode, and with it the colour and the badge,
// as well as the object's name and the jump that a tap starts. JumpToConnect is the component in
// either case.
Object* buildJumpButton(engine::World& world, Object* parent, Theme theme, bool toCross) {
    const StartupStyle& style = startupStyle(theme);
    GameMode mode = toCross ? GameMode::Cross : GameMode::Connect;
    Object* root =
        uiObject(world, toCross ? "JumpToCross" : "JumpToConnect", parent, {0, 0}, {220, 220});
    image(root, art::disc(), style.game[static_cast<std::size_t>(mode)]);
    auto* jump = root->addComponent<JumpToConnect>();
    jump->Shake = true;
    jump->cutSpeed = 0.3f;
    engine::Handle<JumpToConnect> owner(jump);
    makeButton(root, [owner, toCross] {
        if (JumpToConnect* j = owner.get()) toCross ? j->JumpToCross() : j->jumpToCon();
    });

    // The game's badge, then a play sign, in turn.
    Object* badge = buildGameBadge(world, root, mode, theme, 170);
    Object* play = uiObject(world, "Play", root, {0, 0}, {170, 170});
    // The arrow spans -23 to 67 in height and the label below it -82 to -22, so the two just meet
    // and both fit in the 170 square.
    image(uiObject(world, "Arrow", play, {8, 22}, {90, 90}), art::playArrow(), Color::white());
    label(uiObject(world, "Label", play, {0, -52}, {170, 60}), "PLAY", 40, Color::white(),
          engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // Begins flattened to nothing and inactive, so the badge alone shows at first; z stays 1
    // because only width and height are collapsed.
    play->setLocalScale({0, 0, 1});
    play->setActive(false);
    // The badge comes first to match that starting state, in which it is the visible one.
    jump->Icons = {badge, play};
    return root;
}

}  // namespace frame::scenes

// The Connect language picker in both themes: a title, the 17 languages by their own names in a
// clipped scrolling list 180 units apart, each row with its selection frame, the frame that
// travels between rows with its check mark, and the close button that applies the choice.

#include <array>

#include "connect/changelange.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_dialogs.h"
#include "engine/ui/drawn_sprite.h"
#include "engine/ui/mask.h"
#include "engine/ui/raster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "frame/scenes/startup_art.h"
#include "frame/state/share_class.h"

namespace connect::scenes {

namespace art = frame::scenes::art;
using engine::Object;

namespace {

// The visible height of the list. The dialog body is 420 units taller, 1140 + 420 = 1560, which
// leaves room for the title above and the close button below.
constexpr float kViewport = 1140;
constexpr float kListWidth = 760;

// Each language by its own name, in index order.
constexpr std::array<const char*, ShareClass::kLanguageCount> kOwnNames{
    "English", "Deutsch",   "Français", "Italiano", "Español", "Nederlands",
    "Dansk",   "Português", "Polski",   "Svenska",  "Magyar",  "Čeština",
    "Norsk",   "Suomi",     "日本語",   "Русский",  "ไทย"};

// A row's button of one colour: the row images stay white, so the two sprites give the colours.
engine::SpritePtr rowPlate(const std::string& key, engine::Color fill) {
    // The fill colour keeps its hue everywhere and only its alpha follows the rounded outline, so
    // the corners fade out smoothly instead of showing steps.
    return engine::shadedSprite("connect/Language", key, 96, 96, 40, [fill](float x, float y) {
        return fill.withAlpha(
            engine::edgeCoverage(engine::roundedRectDistance(x, y, 0, 0, 96, 96, 36)));
    });
}

// A row's selection frame with the check mark at its right end.
Object* selectionFrame(engine::World& w, const std::string& name, Object* parent,
                       const ConnectLook& look, engine::Image** check, Object** circle) {
    // The frame is 20 units wider and 16 higher than a 720 by 150 row, so it shows around the
    // row's button on every side.
    Object* frame = box(w, name, parent, {0, 0}, {740, 166});
    frame::scenes::image(frame, art::ring(8, 40), look.star, true);
    Object* disk = box(w, "Gouyuan", frame, {300, 0}, {76, 76});
    frame::scenes::image(disk, art::disc(), look.star);
    engine::Image* mark =
        frame::scenes::image(box(w, "Gou", disk, {0, 0}, {60, 60}), art::checkMark(), look.dialog);
    // A horizontal fill lets the check mark be wiped in by changing its fill amount, without
    // moving or scaling it.
    mark->setType(engine::Image::Type::Filled);
    mark->setFillMethod(engine::Image::FillMethod::Horizontal);
    mark->setFillOrigin(0);
    // Both out parameters are optional: the rows pass null, and only the travelling frame hands
    // back its mark and disk.
    if (check) *check = mark;
    if (circle) *circle = disk;
    frame->setActive(false);
    return frame;
}

}  // namespace

// Creates the picker first and then fills its fields as the parts are made. The click handlers
// hold a handle to the picker, not a pointer, so a click that comes after it is gone does nothing.
Object* buildLanguage(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "Language_Con", parent);
    auto* picker = root->addComponent<Changelange>();
    engine::Handle<Changelange> self(picker);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {880, kViewport + 420}, "Language", &title);
    picker->changeLanguageTitle = title;
    Changelange& rows = *picker;

    Object* list = box(w, "List", body, {0, -20}, {kListWidth, kViewport});
    frame::scenes::image(list, art::plate(20), look.row.withAlpha(0), true);
    list->addComponent<engine::RectMask>();
    auto* scroll = list->addComponent<engine::ScrollView>();
    scroll->movementType = engine::ScrollView::MovementType::Clamped;
    Object* grid = engine::createUiObject(w, "Grid", list);
    engine::RectTransform& gridRect = engine::RectTransform::of(*grid);
    // Anchors and pivot sit at the top centre, so position 0 shows the first row and the grid's
    // height extends downwards. With 17 rows at a pitch of 180 it is 3060 high, 1920 more than the
    // viewport.
    gridRect.setAnchors({0.5f, 1}, {0.5f, 1});
    gridRect.setPivot({0.5f, 1});
    gridRect.setSizeDelta(
        {kListWidth, ShareClass::kLanguageCount * frame::LanguageRows::kRowPitch});
    gridRect.setAnchoredPosition({0, 0});
    scroll->setContent(&gridRect);
    // Scrolling starts switched off; the picker gets the scroll view as scrRect below.
    scroll->setEnabled(false);

    // The theme number is part of the sprite keys because the same plate has different colours in
    // each theme.
    const std::string themeKey = std::to_string(static_cast<int>(theme));
    // Index 0 is the plain plate and index 1 the selected one; each row starts with index 0.
    rows.btnspr = {rowPlate("row" + themeKey, look.button),
                   rowPlate("selected" + themeKey, look.accent)};
    for (int i = 0; i < ShareClass::kLanguageCount; ++i) {
        // The half step puts y at the middle of the row's slot: with a pitch of 180, row 0 is at
        // -90 and row 16 at -2970.
        const float y = -(static_cast<float>(i) + 0.5f) * frame::LanguageRows::kRowPitch;
        Object* row = box(w, "Row" + std::to_string(i), grid, {0, y}, {720, 150});
        engine::RectTransform::of(*row).setAnchors({0.5f, 1}, {0.5f, 1});
        engine::RectTransform::of(*row).setAnchoredPosition({0, y});
        engine::Image* button =
            frame::scenes::image(row, rows.btnspr[0], engine::Color::white(), true);
        frame::scenes::makeButton(row, [self, i] {
            if (Changelange* p = self.get()) p->slect(i);
        });
        text(w, "Label", row, {-40, 0}, {540, 120}, kOwnNames[static_cast<std::size_t>(i)], 60,
             look.buttonText);
        // langIm and kuang grow together in row order, so the index passed to slect also finds
        // that row's image and frame.
        rows.langIm.emplace_back(button);
        rows.kuang.emplace_back(selectionFrame(w, "Kuang", row, look, nullptr, nullptr));
    }
    engine::Image* gou = nullptr;
    Object* gouyuan = nullptr;
    // The travelling frame is a child of the list, not of the grid, so it doesn't scroll with the
    // rows: its position has to be worked out in the list's space. The list's mask still clips it.
    rows.MoveKuang = selectionFrame(w, "MoveKuang", list, look, &gou, &gouyuan);
    rows.Gou = gou;
    rows.Gouyuan = gouyuan;
    rows.Grid = &gridRect;
    rows.scrRect = scroll;

    // Measured from the body's centre: -1560 / 2 + 90 = -690, which is 90 above the bottom edge.
    roundButton(w, "Close", body, {0, -(kViewport + 420) / 2 + 90}, {400, 130}, look.accent, "OK",
                look.accentText, [self] {
                    if (Changelange* p = self.get()) p->guan();
                });
    return root;
}

}  // namespace connect::scenes

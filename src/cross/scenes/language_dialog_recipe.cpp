/*
 * Builds the language picker in code and registers it as a template for each of two themes, to be
 * instantiated by path. buildPicker lays out a title, a scrolling list and an OK button, then
 * hands the vx_LanguageDialog component the parts it works with; taps on rows and OK go back to
 * that component. The pictures are shaded pixel by pixel from signed distances. The row index ties
 * the lists together: the same number selects a row's name, position, plate, frame and the
 * argument of slect.
 */
#include "cross/scenes/language_dialog_recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "cross/model/text/vx_language_text.h"
#include "cross/screens/vx_language_dialog.h"
#include "engine/ui/drawn_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/scenes/startup_art.h"

namespace frame::scenes {

namespace {

using engine::Color;
using engine::edgeCoverage;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// Each language by its own name, in index order.
constexpr std::array<const char*, 17> kNativeNames{
    "English", "Deutsch",   "Français", "Italiano", "Español", "Nederlands",
    "Dansk",   "Português", "Polski",   "Svenska",  "Magyar",  "Čeština",
    "Norsk",   "Suomi",     "日本語",   "Русский",  "ไทย"};

// kSpace and kOcean fill these fields by position, so a new or moved field has to change in both.
// check colours the disc; the mark on it is drawn in the panel colour.
struct PickerStyle {
    Color panel, panelEdge, title;
    Color row, rowEdge, selected, selectedEdge, label;
    Color frame, check, button, buttonLabel;
    float viewport;  // the list's visible height: the scroll limit is the rest of the rows
};

// Space: deep navy with gold frames; Ocean: sea blues with a teal selection and white frames.
const PickerStyle kSpace{Color::bytes(12, 18, 52),
                         Color::bytes(74, 92, 170),
                         Color::bytes(230, 236, 255),
                         Color::bytes(26, 36, 86),
                         Color::bytes(52, 66, 130),
                         Color::bytes(64, 84, 190),
                         Color::bytes(150, 168, 255),
                         Color::white(),
                         Color::bytes(255, 206, 64),
                         Color::bytes(255, 206, 64),
                         Color::bytes(92, 108, 255),
                         Color::white(),
                         1140};
const PickerStyle kOcean{Color::bytes(10, 84, 122),
                         Color::bytes(110, 214, 228),
                         Color::white(),
                         Color::bytes(22, 122, 166),
                         Color::bytes(70, 170, 205),
                         Color::bytes(24, 178, 170),
                         Color::bytes(190, 255, 246),
                         Color::white(),
                         Color::white(),
                         Color::bytes(255, 255, 255),
                         Color::bytes(20, 190, 176),
                         Color::white(),
                         1110};

// A float because it enters the layout arithmetic. It must equal the length of kNativeNames, since
// the row loop counts to it and indexes the names.
constexpr float kRowCount = 17;
constexpr float kListWidth = 800;
constexpr float kTitleBand = 190;
constexpr float kButtonBand = 230;

// --- pictures drawn here, so the picker needs no art files

// Each pixel's colour (alpha included) from its centre, y down.
using Shader = std::function<Color(float x, float y)>;

engine::SpritePtr paint(const std::string& key, int w, int h, float border, const Shader& shader) {
    return engine::shadedSprite("frame/LanguageDialog", key, w, h, border, shader);
}

// Signed distance to a rounded box of half size (c, h) and corner radius r, centred at (c, h).
float roundedBox(float x, float y, float c, float h, float r) {
    return engine::roundedRectDistance(x, y, 0, 0, 2 * c, 2 * h, r);
}

// A rounded plate with an edge of another colour, sliced so any size keeps its corners.
engine::SpritePtr plate(const std::string& key, Color fill, Color edge, float edgeWidth) {
    return paint(key, 96, 96, 40, [=](float x, float y) {
        float d = roundedBox(x, y, 48, 48, 36);
        // d is negative inside the shape, so d + edgeWidth is the same test for a box shrunk by
        // the edge. With a width of 6, a point at d = -3 has outer 1 and inner 0 and takes the
        // edge colour, while d = -10 has both 1 and takes the fill.
        float outer = edgeCoverage(d), inner = edgeCoverage(d + edgeWidth);
        // The guard avoids 0 / 0 outside the plate. Dividing by outer keeps the colour mix apart
        // from the alpha, which is applied once at the end.
        return engine::lerp(edge, fill, outer > 0 ? inner / outer : 0).withAlpha(outer);
    });
}

engine::SpritePtr ring(const std::string& key, Color colour, float width) {
    // Subtracting the coverage of the shrunken box leaves a band with a transparent middle, so the
    // row stays visible through its frame.
    return paint(key, 96, 96, 44, [=](float x, float y) {
        float d = roundedBox(x, y, 48, 48, 40);
        return colour.withAlpha(edgeCoverage(d) - edgeCoverage(d + width));
    });
}

engine::SpritePtr disc(const std::string& key, Color colour) {
    return paint(key, 64, 64, 0, [=](float x, float y) {
        return colour.withAlpha(edgeCoverage(std::hypot(x - 32, y - 32) - 30));
    });
}

// Projects the point on the line and clamps the foot to the segment, so beyond the ends it
// measures to the end point. For (20, 40) and the segment (14, 33) to (27, 46), t = 169 / 338 =
// 0.5, the foot is (20.5, 39.5) and the distance about 0.71. The two ends must differ, or the
// division is by zero.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// A check mark, drawn left to right so a horizontal fill draws it stroke by stroke.
engine::SpritePtr checkMark(const std::string& key, Color colour) {
    return paint(key, 64, 64, 0, [=](float x, float y) {
        // The strokes share the point (27, 46), and the minimum joins them without a seam; the 5
        // taken off below makes them 10 pixels wide with round ends.
        float d =
            std::min(segmentDistance(x, y, 14, 33, 27, 46), segmentDistance(x, y, 27, 46, 51, 19));
        return colour.withAlpha(edgeCoverage(d - 5));
    });
}

// --- objects

Object* uiObject(engine::World& world, const char* name, Object* parent, Vec2 anchorMin,
                 Vec2 anchorMax, Vec2 position, Vec2 size) {
    Object* o = engine::createUiObject(world, name, parent);
    RectTransform& rect = RectTransform::of(*o);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return o;
}

engine::Text* label(Object* o, const std::string& text, int size, Color colour) {
    auto* t = o->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setColor(colour);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    // The row and OK labels lie over their buttons, so they must not take the tap meant for the
    // object behind them.
    t->setRaycastTarget(false);
    return t;
}

// The selection frame with its check mark on the right; `fill` is the check that fills in.
Object* frameWithCheck(engine::World& world, const char* name, Object* parent,
                       const PickerStyle& style, const std::string& themeKey, engine::Image** fill,
                       Object** circle) {
    Object* frame = uiObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {790, 170});
    image(frame, ring("frame" + themeKey, Color::white(), 8), style.frame, true);
    Object* disk = uiObject(world, "Gouyuan", frame, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {76, 76});
    image(disk, disc("disc" + themeKey, Color::white()), style.check, false);
    Object* mark = uiObject(world, "Gou", disk, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    engine::Image* check =
        image(mark, checkMark("check" + themeKey, Color::white()), style.panel, false);
    // The horizontal fill from origin 0, the left side, is what lets the check be drawn gradually
    // by changing the fill amount.
    check->setType(engine::Image::Type::Filled);
    check->setFillMethod(engine::Image::FillMethod::Horizontal);
    check->setFillOrigin(0);
    if (fill) *fill = check;
    if (circle) *circle = disk;
    frame->setActive(false);
    return frame;
}

Object* buildPicker(engine::World& world, Object* parent, Theme theme) {
    const PickerStyle& style = theme == Theme::Space ? kSpace : kOcean;
    const std::string themeKey = "_" + std::to_string(static_cast<int>(theme));
    // 190 + 1140 + 230 = 1560 units for Space and 1530 for Ocean.
    const float panelHeight = kTitleBand + style.viewport + kButtonBand;

    engine::World::BuildScope scope(world);
    Object* root = uiObject(world, "vx_LanguageDialog", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                            {900, panelHeight});
    engine::Image* panel = image(root, plate("panel" + themeKey, style.panel, style.panelEdge, 6),
                                 Color::white(), true);
    panel->setRaycastTarget(true);  // taps on the panel stay on it
    auto* picker = root->addComponent<vx_LanguageDialog>();

    Object* title =
        uiObject(world, "Title", root, {0.5f, 1}, {0.5f, 1}, {0, -kTitleBand / 2}, {800, 120});
    label(title, "Language", 76, style.title);
    auto* titleText = title->addComponent<Language::vx_LanguageText>();
    titleText->File = "strings";
    titleText->Key = "Language";

    // The list: its object carries the scroll view and clips the rows.
    Object* list = uiObject(world, "List", root, {0.5f, 1}, {0.5f, 1},
                            {0, -kTitleBand - style.viewport / 2}, {kListWidth, style.viewport});
    // Invisible, but it catches drags that begin in the gaps between rows.
    image(list, nullptr, Color::bytes(0, 0, 0, 0), false)->setRaycastTarget(true);
    list->addComponent<engine::RectMask>();
    auto* scroll = list->addComponent<engine::ScrollView>();
    scroll->movementType = engine::ScrollView::MovementType::Clamped;

    Object* grid = uiObject(world, "Grid", list, {0.5f, 1}, {0.5f, 1}, {0, 0},
                            {kListWidth, kRowCount * vx_LanguageDialog::kRowPitch});
    RectTransform& gridRect = RectTransform::of(*grid);
    // With the pivot on the top edge, position 0 lines the first row up with the top of the list.
    gridRect.setPivot({0.5f, 1});
    gridRect.setAnchoredPosition({0, 0});
    scroll->setContent(&gridRect);
    scroll->setEnabled(false);  // until the picker has opened

    // Index 0 is the plain plate and 1 the selected one. The loop below uses btnspr[0], so this
    // comes first.
    picker->btnspr = {plate("row" + themeKey, style.row, style.rowEdge, 3),
                      plate("selected" + themeKey, style.selected, style.selectedEdge, 6)};
    for (int i = 0; i < static_cast<int>(kRowCount); ++i) {
        // The centre of row i, down from the grid's top: row 0 sits half a pitch down and row 16
        // at 16.5 pitches, half a pitch short of the end.
        float y = -(static_cast<float>(i) + 0.5f) * vx_LanguageDialog::kRowPitch;
        Object* row = uiObject(world, "Row", grid, {0.5f, 1}, {0.5f, 1}, {0, y}, {760, 150});
        row->setName("Row" + std::to_string(i));
        engine::Image* button = image(row, picker->btnspr[0], Color::white(), true);
        button->setRaycastTarget(true);
        auto* press = row->addComponent<engine::Button>();
        engine::Handle<vx_LanguageDialog> owner(picker);
        press->onClick.addPersistentListener([owner, i] {
            if (owner) owner->slect(i);
        });
        Object* name =
            uiObject(world, "Label", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, 0}, {560, 120});
        label(name, kNativeNames[static_cast<std::size_t>(i)], 64, style.label);
        // Both lists grow once per row, so entry i in each belongs to the i passed to slect.
        picker->langIm.emplace_back(button);
        picker->kuang.emplace_back(
            frameWithCheck(world, "Kuang", row, style, themeKey, nullptr, nullptr));
    }

    engine::Image* gou = nullptr;
    Object* gouyuan = nullptr;
    // A child of the list and not of the grid, so it does not move with the scrolled rows but is
    // still clipped by the mask. Made after the grid, it is drawn over the rows.
    Object* mover = frameWithCheck(world, "MoveKuang", list, style, themeKey, &gou, &gouyuan);
    picker->Grid = &gridRect;
    picker->MoveKuang = mover;
    picker->Gou = gou;
    picker->Gouyuan = gouyuan;
    picker->scrRect = scroll;

    Object* ok =
        uiObject(world, "OK", root, {0.5f, 0}, {0.5f, 0}, {0, kButtonBand / 2}, {420, 140});
    image(ok, plate("button" + themeKey, style.button, style.panelEdge, 4), Color::white(), true)
        ->setRaycastTarget(true);
    engine::Handle<vx_LanguageDialog> owner(picker);
    ok->addComponent<engine::Button>()->onClick.addPersistentListener([owner] {
        if (owner) owner->Dismiss();
    });
    Object* okLabel = uiObject(world, "Label", ok, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 120});
    label(okLabel, "OK", 64, style.buttonLabel);
    return root;
}

}  // namespace

std::string languageDialogPath(Theme theme) {
    return "Prefabs/vx_LanguageDialog_" + std::to_string(static_cast<int>(theme));
}

// Nothing is built here: each template stores its theme by value and calls buildPicker when it is
// instantiated. A new theme has to be added to this list.
void registerLanguageDialog(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(
            languageDialogPath(theme),
            [theme](engine::World& w, Object* parent) { return buildPicker(w, parent, theme); });
}

}  // namespace frame::scenes

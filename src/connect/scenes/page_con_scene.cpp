// The Connect chapter screen "Page_Con" in either theme and its chapter-group template: a header
// with back and title, a scrolling list of groups, each a titled panel of up to four chapter
// entries (picture, name, most letters, progress or finished mark, frame and sweep).

#include "connect/page_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_pieces.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"

namespace connect::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace art = frame::scenes::art;

constexpr float kEntryPitch = 190;
// The group's title band above its first entry.
constexpr float kBandSpace = 200;
constexpr float kBandOcean = 160;
// Later chapters stay faint and untouchable until the screen says otherwise.
constexpr float kLaterAlpha = 0.45f;

Object* topAnchored(engine::World& w, const std::string& name, Object* parent, Vec2 position,
                    Vec2 size) {
    Object* o = box(w, name, parent, position, size);
    engine::RectTransform& rect = engine::RectTransform::of(*o);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition(position);
    return o;
}

// The pictures every entry uses, looked up once per group.
struct EntryPictures {
    engine::SpritePtr card = art::plate(30), frame = art::ring(2, 30), current = art::ring(6, 30),
                      sweep = art::glow(), later = art::circle(6), finished = art::checkMark();
};

// A label at the left of its rectangle.
engine::Text* leftLabel(engine::World& w, const std::string& name, Object* parent, Vec2 position,
                        Vec2 size, int fontSize, engine::Color colour, engine::FontStyle style) {
    return frame::scenes::label(box(w, name, parent, position, size), "", fontSize, colour,
                                engine::TextAnchor::MiddleLeft, style);
}

pagelevel* buildEntry(engine::World& w, Object* panel, const ConnectLook& look, int index,
                      float band, const EntryPictures& pictures) {
    Object* root = topAnchored(w, "Chapter" + std::to_string(index), panel,
                               {0, -band - kEntryPitch * static_cast<float>(index)}, {880, 170});
    auto* entry = root->addComponent<pagelevel>();
    engine::Handle<pagelevel> self(entry);
    auto* group = root->addComponent<engine::CanvasGroup>();
    group->setAlpha(kLaterAlpha);
    group->setInteractable(false);
    entry->group = group;
    root->addComponent<engine::RectMask>();
    frame::scenes::image(root, pictures.card, look.row, true);
    // The frame over the entry: thin, and thick for the current chapter.
    entry->kuang = frame::scenes::image(frame::scenes::fill(w, "Kuang", root), pictures.frame,
                                        look.dialogEdge.withAlpha(0.6f), true);
    entry->kuang->setRaycastTarget(false);
    entry->k = pictures.current;
    frame::scenes::makeButton(root, bound(self, [](pagelevel& p) { p.selectPage(); }));

    // The sweep rests at the right edge and crosses the whole entry from the left.
    Object* sweepBar = box(w, "Saog", root, {440, 0}, {160, 170});
    frame::scenes::image(sweepBar, pictures.sweep, engine::Color::white().withAlpha(0.35f))
        ->setRaycastTarget(false);
    sweepBar->setActive(false);
    entry->saog = sweepBar;

    entry->imtitle = frame::scenes::image(box(w, "Picture", root, {-350, 0}, {140, 140}), nullptr,
                                          engine::Color::white());
    entry->title = leftLabel(w, "Title", root, {-20, 30}, {440, 70}, 46, look.dialogText,
                             engine::FontStyle::Bold);
    entry->guige = leftLabel(w, "Guige", root, {-20, -35}, {440, 56}, 34,
                             look.dialogText.withAlpha(0.7f), engine::FontStyle::Normal);
    engine::Text* progress = text(w, "Tf", root, {330, 0}, {180, 70}, "", 44, look.dialogText);
    progress->setRichText(true);
    progress->object().setActive(false);
    entry->Tf = progress;
    // A chapter still to come shows an empty ring where the finished mark goes.
    entry->finishim =
        frame::scenes::image(box(w, "Finish", root, {350, 0}, {80, 80}), pictures.later, look.leaf);
    entry->gou = pictures.finished;
    return entry;
}

Object* buildGroup(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    const float band = look.ocean ? kBandOcean : kBandSpace;
    Object* root = topAnchored(w, "Group", parent, {0, 0}, {940, 4 * kEntryPitch + band + 50});
    auto* panel = root->addComponent<pangePanl>();
    auto* group = root->addComponent<engine::CanvasGroup>();
    group->setAlpha(0.8f);
    panel->canvasGroup = group;
    frame::scenes::plateImage(w, root, look.dialog.withAlpha(0.9f), look.dialogEdge, 4, 44);
    Object* title = topAnchored(w, "Title", root, {0, -20}, {550, 120});
    panel->titleT = frame::scenes::label(title, "", 56, look.dialogTitle,
                                         engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    if (!look.ocean) {
        // Three lights over the current group's title.
        for (int j = 0; j < 3; ++j) {
            Object* light = topAnchored(w, "Szx" + std::to_string(j), root,
                                        {-380.f + 380.f * static_cast<float>(j), -20}, {60, 60});
            panel->szx[static_cast<std::size_t>(j)] =
                frame::scenes::image(light, art::circle(4), look.star);
            panel->szxSp[static_cast<std::size_t>(j)] = art::disc();
        }
    }
    const EntryPictures pictures;
    for (int i = 0; i < 4; ++i)
        panel->pagel[static_cast<std::size_t>(i)] = buildEntry(w, root, look, i, band, pictures);
    return root;
}

}  // namespace

std::string chapterGroupPath(Theme theme) {
    return templatePath("Connect/PageGroup", theme);
}

void buildPageScene(engine::World& w, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* canvas = menuCanvas(w, theme);

    Object* controlObject = w.createObject("PageControl");
    auto* control = controlObject->addComponent<space_PageControl>();
    engine::Handle<space_PageControl> self(control);
    control->page = chapterGroupPath(theme);

    Object* header = frame::scenes::edgeLine(w, "Header", canvas, 1);
    roundButton(w, "Back", header, {-460, -90}, {110, 100}, look.button, "<", look.buttonText,
                bound(self, [](space_PageControl& c) { c.back(); }));
    control->pageTitle = text(w, "Title", header, {0, -90}, {600, 110}, "Chapter", 72, look.title);

    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = screenList(w, canvas, &viewport);
    control->rectS = viewport;
    control->cont = content;

    control->zhepanl = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
}

void registerPageTemplates(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(chapterGroupPath(theme), [theme](engine::World& w, Object* p) {
            return buildGroup(w, p, theme);
        });
}

}  // namespace connect::scenes

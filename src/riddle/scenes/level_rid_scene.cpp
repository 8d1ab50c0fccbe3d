// The Riddle level list "Level_Rid" in either theme, and its topic-row template: a header with
// the topic's icon, title, progress and state mark, and below it the panel of five level
// buttons, each with its lock and the hidden "dangq" marker. Space rows open by 600 units, Ocean
// rows by 760, with buttons to match.

#include <array>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "riddle/guan_control.h"
#include "riddle/guanbtn.h"
#include "riddle/scenes/riddle_menu_art.h"
#include "riddle/scenes/riddle_menu_pieces.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/scenes/riddle_widgets.h"

namespace riddle::scenes {

namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kHeader{980, 190};
// The template's locked look, until set finds the topic reached.
constexpr float kLockedAlpha = 0.5f;

// Sizes that differ by theme; the row's open length must have room for five buttons at this step.
struct LevelButtons {
    float width, height, step;
    // Where the current level's marker rests; it runs in from the theme's far point.
    float marker;
};

// Five Space buttons take 4 * 116 + 100 = 564 units of a 580 panel, and five Ocean buttons 4 * 148
// + 130 = 722 of 740. Raising a height or step further needs a longer GuanControl::openLength.
LevelButtons levelButtons(Theme theme) {
    return theme == Theme::Space ? LevelButtons{760, 100, 116, -250}
                                 : LevelButtons{960, 130, 148, -400};
}

// The group's alpha covers the object and its children, so a button's text and pictures fade with
// it. The level buttons don't sit under the header, so each one needs its own group.
engine::CanvasGroup* locked(Object& o) {
    auto* group = o.addComponent<engine::CanvasGroup>();
    group->setAlpha(kLockedAlpha);
    return group;
}

// Wires a closed, locked row and hands its parts to Guanbtn, which holds them to show the topic's
// state later. Texts and the icon stay empty until then.
Object* buildTopicRow(engine::World& w, Object* parent, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    const LevelButtons buttons = levelButtons(theme);
    Object* root = uiObject(w, "TopicRow", parent, {0, 0}, {GuanControl::kWidth, kHeader.y});
    engine::RectTransform& rect = engine::RectTransform::of(*root);
    // Anchor and pivot both sit on the top edge, so a row's position is the distance down from the
    // top of its parent, whatever the row's height.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    auto* row = root->addComponent<Guanbtn>();
    engine::Handle<Guanbtn> self(row);

    engine::Button* header =
        button(w, "Header", root, {0, 0}, kHeader, look.dialog, "", 0, look.dialogTitle, [self] {
            if (Guanbtn* g = self.get()) g->zhankbtn();
        });
    // Goes with the dimmed look below: a locked header must neither look pressable nor react to a
    // press. Unlocking has to undo both.
    header->setInteractable(false);
    locked(header->object());
    row->zhankgb = header;
    Object* face = &header->object();
    row->biaozhi = picture(w, "Icon", face, {-380, 0}, {140, 140}, nullptr);
    row->numtitle = label(w, "Title", face, {-20, 28}, {520, 80}, "", 56, look.dialogTitle, true,
                          engine::TextAnchor::MiddleLeft);
    row->numtext = label(w, "Progress", face, {-20, -42}, {520, 60}, "", 44, look.dialogText, false,
                         engine::TextAnchor::MiddleLeft);
    row->numtext->object().setActive(false);
    row->zksuo = picture(w, "Mark", face, {390, 0}, {90, 90}, lockSprite(), look.dialogTitle);
    row->finishpic = tickSprite();
    row->dqsprite = tileSprite(highlighted(look.dialog, look.slotGlow), 104, 104, 40, true);

    // The panel starts 10 units under the header and ends 10 short of the open length: in Space,
    // 10 + 580 of 600.
    const float height = GuanControl::openLength(theme) - 20;
    Object* levels = uiObject(w, "Levels", root, {0, -kHeader.y - 10}, {buttons.width, height});
    engine::RectTransform& levelsRect = engine::RectTransform::of(*levels);
    levelsRect.setAnchors({0.5f, 1}, {0.5f, 1});
    levelsRect.setPivot({0.5f, 1});
    // Closed at first, which hides all the level buttons inside it at once.
    levels->setActive(false);
    row->panl = levels;
    for (int k = 0; k < Guanbtn::kLevels; ++k) {
        // The button's pivot is its centre, hence the half height. In Space the centres fall at
        // -50, -166 and so on to -514, where the last lower edge is -564.
        const float y = -buttons.height / 2 - buttons.step * static_cast<float>(k);
        engine::Button* level =
            button(w, "Level" + std::to_string(k), levels, {0, y}, {buttons.width, buttons.height},
                   look.block, "LEVEL " + std::to_string(k + 1), 52, look.slotText, [self, k] {
                       if (Guanbtn* g = self.get()) g->Guanselect(k);
                   });
        // Moves the anchor from the panel's centre to its top edge, from which y is counted.
        engine::RectTransform::of(level->object()).setAnchors({0.5f, 1}, {0.5f, 1});
        level->setInteractable(false);
        locked(level->object());
        // The three per-level parts share the index k, counted from 0: the button captioned LEVEL
        // 3 is guanbtn[2] and passes 2 to Guanselect.
        row->guanbtn[static_cast<std::size_t>(k)] = level;
        row->suo[static_cast<std::size_t>(k)] =
            picture(w, "Lock", &level->object(), {buttons.width / 2 - 70, 4}, {64, 64},
                    lockSprite(), look.slotText);
        engine::Image* marker = picture(w, "dangq", &level->object(), {buttons.marker, 4}, {60, 60},
                                        arrowSprite(), look.slotGlow);
        marker->object().setActive(false);
    }
    return root;
}

}  // namespace

// Registration and the level scene both take the path from here, so the two can't drift apart. The
// suffix is the theme's number in the enum.
std::string topicRowPath(Theme theme) {
    return "Prefabs/Riddle/TopicRow_" + std::to_string(static_cast<int>(theme));
}

void registerLevelTemplates(engine::World& world) {
    // The theme is captured by value, because the builder runs after this loop has ended.
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(topicRowPath(theme), [theme](engine::World& w, Object* p) {
            return buildTopicRow(w, p, theme);
        });
}

void buildLevelScene(engine::World& w, Theme theme) {
    const RiddleLook& look = riddleLook(theme);
    Object* canvas = menuCanvas(w, look);
    auto* control = w.createObject("GuanControl")->addComponent<GuanControl>();
    engine::Handle<GuanControl> h(control);
    // Turns a GuanControl method into a button callback that does nothing once the control is
    // gone.
    auto on = [h](void (GuanControl::*action)()) {
        return [h, action] {
            if (GuanControl* c = h.get()) (c->*action)();
        };
    };

    // Built before the header, so rows scrolled upwards pass beneath it.
    ScrollList list = scrollList(w, canvas, 440);
    control->scroRt = list.viewport;
    // The same content object twice: grid as the object, gridrec as its rectangle.
    control->grid = &list.content->object();
    control->gridrec = list.content;
    control->guanpanl = topicRowPath(theme);

    MenuHeader top = menuHeader(w, canvas, look, "", on(&GuanControl::back));
    control->title = top.title;
    ShopPlace shop = shopPlace(w, top.header, look, theme, on(&GuanControl::OnShopBtnClick));
    control->schengbtn = shop.shop;
    control->spePanl = shop.offer;

    // Comes last so that the mask and its dialogs cover the list and the header.
    control->zhepanl = menuMask(w, canvas, theme);
}

}  // namespace riddle::scenes

/*
 * Builds the chapter list once and then keeps just the part near the viewport active. awake
 * derives ShareClass::Pack from the finished-level count, and start sizes the content, creates one
 * panel per group and scrolls to the current chapter. Each panel's setNum assigns chapters to its
 * entries, and each entry's init compares its page with Pack to look finished, current or locked.
 * Choosing an entry overwrites Pack with that chapter before the next scene loads.
 */
#include "connect/page_con.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/home_con.h"
#include "connect/read_puzzle_con.h"
#include "engine/core/world.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"

namespace {

// Distance between the tops of neighbouring groups. setNum, contentHeight and the scroll position
// in start all build on it, so their offsets have to change together.
constexpr float kGroupPitch = 1050;
constexpr float kEntryPitch = 190;

bool space() {
    return ShareClass::theme == Theme::Space;
}

int finished() {
    return connect::prefs().getInt(ShareClass::FINISHNUM(), 0);
}

}  // namespace

engine::Routine sweep(engine::Handle<engine::Object> highlight, float offset) {
    engine::Object* shown = highlight.get();
    if (!shown) co_return;
    shown->setActive(true);
    // Read once, before the first jump to offset; read inside the loop it could pick up a
    // displaced position.
    const float rest = shown->localPosition().x;
    for (;;) {
        if (engine::Object* o = highlight.get()) {
            engine::Vec3 p = o->localPosition();
            o->setLocalPosition({offset, p.y, p.z});
            engine::tweenLocalMoveX(connect::tweens(), *o, rest, 2).setLink(*o);
        }
        // The move takes 2 s, so the highlight rests for one second before the next pass. The
        // handle is looked up again after each wait because the object may be gone by then.
        co_await engine::seconds(3);
    }
}

// --- chapter entry

int pagelevel::pictureNumber(int page) {
    // Page 77 gives 74 + 3 + 1 = 78, and page 78 wraps round to 74 + 0 + 1 = 75.
    const int k = page < 75 ? page : 74 + (page - 74) % 4;
    return k + 1;
}

void pagelevel::packNow(int guan) {
    ShareClass::Pack = ReadPuzzle_Con::packIndexOf(guan == -1 ? finished() : guan);
}

// Needs the current language loaded by ReadPuzzle_Con: the name and the letter count are read with
// at(), which throws when page has no entry.
void pagelevel::init(int page) {
    _page = page;
    if (engine::Text* t = title.get())
        t->setText(ReadPuzzle_Con::Chapter.at(static_cast<std::size_t>(page)));
    if (engine::Image* picture = imtitle.get())
        picture->setSprite(GameResources::Load("gqtp" + std::to_string(pictureNumber(page))));
    if (engine::Text* letters = guige.get())
        letters->setText(engine::culture::format(
            "{0} {1}", ShareClass::Maxletter.at(static_cast<std::size_t>(page)),
            connect::text("Letter Max", "Letter Max")));
    // selectPage may have left another chapter in Pack, so it is derived afresh from the finished
    // count before the comparisons below.
    packNow(-1);
    if (page == ShareClass::Pack) {
        if (engine::Image* frame = kuang.get()) frame->setSprite(k);
        if (engine::Text* letters = guige.get())
            letters->setColor(space() ? engine::Color::bytes(0, 212, 255)
                                      : engine::Color::bytes(118, 125, 151));
        // Remembered so that onEnable can restart the sweep after cull has hidden and shown the
        // group.
        sweeping_ = true;
        startRoutine(sweep(saog, kSweepOffset), "sweep");
        if (engine::Image* mark = finishim.get()) mark->object().setActive(false);
        if (engine::Text* progress = Tf.get()) {
            progress->object().setActive(true);
            // Progress counts from the chapter's first level. In English chapter 3 starts at level
            // 20 and has 15 levels, so 27 finished levels show as 7/15.
            const auto [first, count] = ReadPuzzle_Con::packValue(page);
            progress->setText(engine::culture::format(
                space() ? "<color=#ffd500>{0}</color>/{1}" : "<color=#b53131>{0}</color>/{1}",
                finished() - first, count));
        }
        if (engine::CanvasGroup* g = group.get()) g->setAlpha(1);
    }
    if (page < ShareClass::Pack)
        if (engine::Image* mark = finishim.get()) mark->setSprite(gou);
    // Finished chapters and the current one accept touches; later ones keep the settings the scene
    // gave them.
    if (page <= ShareClass::Pack)
        if (engine::CanvasGroup* g = group.get()) {
            g->setAlpha(1);
            g->setInteractable(true);
            g->setBlocksRaycasts(true);
        }
}

void pagelevel::onEnable() {
    if (sweeping_) startRoutine(sweep(saog, kSweepOffset), "sweep");
}

void pagelevel::selectPage() {
    TimeCheck::TimeStart("Page");
    connect::playSound(frame::kClickSound);
    // Set before the load, so the picked chapter is in place when the next scene starts.
    ShareClass::Pack = _page;
    SceneLoader::LoadScene("Level_Con");
}

// --- chapter-group panel

void pangePanl::setNum(int num) {
    if (engine::Text* t = titleT.get())
        t->setText(ReadPuzzle_Con::Title().at(static_cast<std::size_t>(num)));
    // f is the first chapter of the group and m its number of slots. Group 0 holds chapters 0 and
    // 1, the others four each: group 3 starts at 4 * 3 - 2 = 10 and sits at y = 360 - 3150 =
    // -2790.
    int f = 0, m = 2;
    float y = -20;
    if (num == 0) {
        for (std::size_t i : {2u, 3u})
            if (pagelevel* entry = pagel[i].get()) entry->object().setActive(false);
    } else {
        f = 4 * num - 2;
        m = 4;
        y = 360 - kGroupPitch * static_cast<float>(num);
    }
    int n = 0;
    for (int i = 0; i < m; ++i) {
        pagelevel* entry = pagel[static_cast<std::size_t>(i)].get();
        if (!entry) continue;
        // The last group may be partly filled: with 13 chapters, group 3 fills three slots and
        // hides the fourth. n counts the filled ones for the panel height.
        if (f + i < ShareClass::Packnum()) {
            entry->init(f + i);
            ++n;
        } else {
            entry->object().setActive(false);
        }
    }
    engine::CanvasGroup* group = canvasGroup.get();
    // True when every chapter of the group lies before the current one.
    if (f + m <= ShareClass::Pack && group) group->setAlpha(1);
    if (space() && f <= ShareClass::Pack && ShareClass::Pack < f + m) {
        if (group) group->setAlpha(1);
        for (std::size_t j = 0; j < szx.size(); ++j)
            if (engine::Image* decoration = szx[j].get()) decoration->setSprite(szxSp[j]);
    }
    engine::RectTransform& rect = engine::RectTransform::of(object());
    // Four entries give 760 + 250 = 1010 in the space theme and 960 otherwise, both under the
    // group pitch of 1050, so neighbouring panels keep a gap.
    rect.setSizeDelta({940, kEntryPitch * static_cast<float>(n) + (space() ? 250.f : 200.f)});
    rect.setAnchoredPosition({0, y});
    if (!space())
        if (engine::Text* t = titleT.get()) {
            engine::RectTransform& titleRect = engine::RectTransform::of(t->object());
            if (n == 1) titleRect.setAnchoredPosition({0, -40});
            if (n != 4) {
                titleRect.setAnchoredPosition({0, 0});
                titleRect.setSizeDelta({550, 30.f * static_cast<float>(n) + 35});
            }
        }
}

// --- chapter screen

float space_PageControl::contentHeight(int chapters) {
    // The first two chapters form their own group and the rest go in fours. 12 chapters give a = 2
    // and b = 2, so 2100 + 1280 + 380 = 3760. Division truncates toward zero, so a single chapter
    // gives a = 0, b = -1 and the plain 990.
    const int a = (chapters - 2) / 4, b = (chapters - 2) % 4;
    return b <= 0
               ? kGroupPitch * static_cast<float>(a) + 990
               : kGroupPitch * static_cast<float>(a) + 1280 + kEntryPitch * static_cast<float>(b);
}

int space_PageControl::groupCount(int chapters) {
    // 10 chapters fill three groups exactly; 13 leave three over and need a fourth.
    const int a = (chapters - 2) / 4, b = (chapters - 2) % 4;
    return b <= 0 ? a + 1 : a + 2;
}

void space_PageControl::awake() {
    pagelevel::packNow(-1);
    DialogManager::MaskPanel(zhepanl.get());
    ShareClass::zhepanl = zhepanl;
    ShareClass::scen = "spacePage";
    if (engine::Text* t = pageTitle.get()) t->setText(connect::text("Chapter", "Chapter"));
}

void space_PageControl::start() {
    engine::RectTransform* content = cont.get();
    const float h = rectS ? rectS->size().y : 0;
    const int chapters = ShareClass::Packnum();
    const float c = contentHeight(chapters);
    if (content) {
        content->setSizeDelta({1080, c});
        for (int i = 0; i < groupCount(chapters); ++i) {
            engine::Object* panel = world().instantiate(page, &content->object());
            pangePanl* group = panel ? panel->getComponent<pangePanl>() : nullptr;
            if (!group) continue;
            group->setNum(i);
            // Read after setNum, which sets the position and size. The negated y turns the group
            // into a span below the content's top edge, the form cull compares with the scroll
            // offset.
            const engine::RectTransform& rect = engine::RectTransform::of(*panel);
            groups_.push_back({panel, -rect.anchoredPosition().y,
                               -rect.anchoredPosition().y + rect.sizeDelta().y});
        }
        // Puts the current group 60 below the top of the view: chapter 13 is in the group at 2790
        // and scrolls to 2 * 1050 + 630 = 2730. The min below stops the list at its end.
        const float d = ShareClass::Pack < 2
                            ? 20
                            : kGroupPitch * static_cast<float>((ShareClass::Pack - 2) / 4) + 630;
        content->setAnchoredPosition({0, std::min(d, c - h)});
        cull();
    }
    TimeCheck::TimeStop("Page");
}

void space_PageControl::cull() {
    const engine::RectTransform* content = cont.get();
    if (!content) return;
    const float offset = content->anchoredPosition().y;
    // This runs every frame, so an unmoved list returns at once.
    if (offset == culledAt_) return;
    culledAt_ = offset;
    const float h = rectS ? rectS->size().y : 0;
    // A screen's height of margin on each side, so a fast fling never shows a gap.
    const float from = offset - h, to = offset + 2 * h;
    for (const Group& group : groups_)
        if (engine::Object* panel = group.panel.get()) {
            // An overlap test against the widened window. With h = 1920 and offset 2730 it spans
            // 810 to 6570, so a group from 690 to 1650 stays active.
            const bool near = group.bottom > from && group.top < to;
            if (panel->activeSelf() != near) panel->setActive(near);
        }
}

void space_PageControl::update() {
    if (connectBackKeyDown()) {
        SceneLoader::LoadScene("Home_Con");
        return;
    }
    cull();
}

void space_PageControl::back() {
    TimeCheck::TimeStart("Page");
    connect::playSound(frame::kClickSound);
    SceneLoader::LoadScene("Home_Con");
}

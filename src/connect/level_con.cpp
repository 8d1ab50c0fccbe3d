/*
 * Builds the list of one chapter and opens the level that is tapped. space_Guancontrol::start()
 * takes the chapter's first level and count, creates one entry for each and calls set() on it,
 * then scrolls towards the current level. Each entry compares its own index with the stored
 * finished count to decide its state, and guanbtn() makes the same comparison again on a tap.
 * Entries share the static puzzle reader and the static kpos, so set() must use their results
 * before the next entry is filled.
 */
#include "connect/level_con.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/home_con.h"
#include "connect/page_con.h"
#include "connect/read_puzzle_con.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/text.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"

namespace {

int finished() {
    return connect::prefs().getInt(ShareClass::FINISHNUM(), 0);
}

}  // namespace

// --- level entry

void Guanlevel::set(int n, int num) {
    // n is the zero-based level index across all chapters and num the one-based position within
    // this chapter. Level 0 reads "Level 1".
    const bool space = ShareClass::theme == Theme::Space;
    // Ten badges repeat along the chapter: num 1 gives g2, 9 gives g10 and 10 gives g1.
    if (engine::Image* badge = yuan.get())
        badge->setSprite(GameResources::Load("g" + std::to_string(num % 10 + 1)));
    if (engine::Text* label = levelT.get())
        label->setText(connect::text("Level", "Level ") + std::to_string(n + 1));
    if (engine::Text* position = yuanG.get()) position->setText(std::to_string(num));
    guan = n;
    const int f = finished();
    engine::Text* state = levelS.get();
    if (n < f) {
        if (engine::Image* icon = suo.get()) icon->setSprite(suos[1]);
        if (state) state->setText(connect::text("Solved", "Solved"));
    } else if (n == f) {
        if (engine::Image* icon = suo.get()) icon->setSprite(suos[0]);
        if (state) {
            state->setText(connect::text("Not Solved", "Not Solved"));
            state->setColor(space ? engine::Color::bytes(0, 212, 255)
                                  : engine::Color::bytes(158, 158, 158));
        }
        startRoutine(sweep(saog, kSweepOffset), "sweep");
        if (engine::Image* frame = kuang.get()) frame->setSprite(k);
    } else {
        if (state) state->setText(connect::text("Locked", "Locked"));
        // A locked level played would raise the current level past the finished count, and the
        // tree's reset would then count every level below it as finished; whatever the template
        // says, the entry takes no touch.
        if (engine::CanvasGroup* group = c.get()) group->setInteractable(false);
        return;
    }
    if (engine::CanvasGroup* group = c.get()) {
        group->setAlpha(1);
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
    }
    // readGuan() loads the level into shared fields, so puzzleW has to be read right after it.
    // Splitting into code points makes an accented or non-Latin letter count as one key, where
    // bytes would count several.
    ReadPuzzle_Con::readGuan(n);
    const std::u32string letters =
        engine::culture::toCodePoints(ReadPuzzle_Con::splitFields(ReadPuzzle_Con::puzzleW)[0]);
    const int count = static_cast<int>(letters.size());
    kpos.InitPosition(count, space ? kRadiusSpace : kRadiusOcean, world().random());
    if (count > static_cast<int>(std::min(T.size(), R.size())))
        engine::log::error("Guanlevel: level " + std::to_string(n) + " has " +
                           std::to_string(count) + " letters, the entry shows " +
                           std::to_string(std::min(T.size(), R.size())));
    // The loop stops at the shortest of letters, T and R. Surplus letters are left out, after the
    // error logged above, instead of indexing past the end.
    for (std::size_t i = 0; i < letters.size() && i < T.size() && i < R.size(); ++i) {
        engine::Text* label = T[i].get();
        if (!label) continue;
        label->object().setActive(true);
        if (engine::RectTransform* place = R[i].get()) place->setAnchoredPosition(kpos.position[i]);
        label->setText(engine::culture::toUtf8(letters[i]));
    }
}

void Guanlevel::CloseInterval() {
    if (engine::Object* line = Interval.get()) line->setActive(false);
}

// With 5 levels finished, indexes 0 to 5 pass and 6 is refused. ShareClass::guan is set before the
// scene load so that the level screen finds the choice.
void Guanlevel::guanbtn() {
    // Only a solved or the current level is played.
    if (guan > finished()) return;
    TimeCheck::TimeStart("Level");
    connect::playSound(frame::kClickSound);
    ShareClass::guan = guan;
    SceneLoader::LoadScene("Game_Con");
}

// --- level list

void space_Guancontrol::awake() {
    ShareClass::scen = "spaceGuan";
    ShareClass::zhepanl = zhepanl;
    DialogManager::MaskPanel(zhepanl.get());
}

void space_Guancontrol::start() {
    // Brings a chapter index outside the range back into it. The inner max keeps the upper bound
    // from dropping to -1 when there are no chapters, since clamp needs its bounds in order.
    const int a = std::clamp(ShareClass::Pack, 0, std::max(0, ShareClass::Packnum() - 1));
    if (engine::Text* t = title.get())
        t->setText(ReadPuzzle_Con::Chapter.at(static_cast<std::size_t>(a)));
    const auto [first, count] = ReadPuzzle_Con::packValue(a);
    engine::RectTransform* content = cont.get();
    if (!content) return;
    Guanlevel* last = nullptr;
    for (int i = 0; i < count; ++i) {
        engine::Object* entry = world().instantiate(guan, &content->object());
        Guanlevel* level = entry ? entry->getComponent<Guanlevel>() : nullptr;
        if (!level) continue;
        level->set(first + i, i + 1);
        // Remembers the last entry really created, as a failed one is skipped; that one then hides
        // its dividing line.
        last = level;
    }
    if (last) last->CloseInterval();
    // c is how far the content exceeds the view. For 20 entries and a view of 1500 it is 4600 -
    // 1500 = 3100.
    const float c = kEntryPitch * static_cast<float>(count) - (rects ? rects->size().y : 0);
    if (c < 0) return;
    const float reached = static_cast<float>(std::clamp(finished() - first, 0, count));
    // With 5 levels of this chapter finished the offset is 1150, which skips the five solved
    // entries. Near the end it is capped at c, so the list does not scroll past its last entry.
    content->setAnchoredPosition({0, std::min(c, kEntryPitch * reached)});
    TimeCheck::TimeStop("Level");
}

void space_Guancontrol::update() {
    if (connectBackKeyDown()) SceneLoader::LoadScene("Page_Con");
}

void space_Guancontrol::back() {
    TimeCheck::TimeStart("Level");
    connect::playSound(frame::kClickSound);
    SceneLoader::LoadScene("Page_Con");
}

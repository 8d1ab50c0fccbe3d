// [SECTION] board and slot building: the answer slots and their layout, the first build of the
// board with its pop-in, the rebuild with the same blocks, and what the slots show at the start.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "riddle/board_layout.h"
#include "riddle/game_control.h"
#include "riddle/read_puzzle_rid.h"

namespace {

// Slots and blocks are created here and kept by index in the vectors that the screen's start has
// sized. The first build makes each block and lets it pop in after a short pause; a rebuild puts
// the same blocks back in their cells, hides them and reveals them one by one in a second routine.
// Both go through placeBlock, which needs the block size that valueinit computes, so valueinit
// must run first. Ablock::startflag is down from the beginning of a build until its last block has
// been revealed. What the slots show is decided separately, from the solution or the saved
// letters.
engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

constexpr float kPopIn = 0.2f;
constexpr float kSlotTemplateWidth = 128;

// The level's answers joined, one code point a slot.
std::u32string solutionLetters(const std::vector<std::string>& answers) {
    std::u32string letters;
    for (const std::string& answer : answers) letters += engine::culture::toCodePoints(answer);
    return letters;
}

}  // namespace

void GameControl::valueinit() {
    // The slot edge must be known before ValueCreat, which scales the slots by it; ValueReset then
    // needs the slots to exist.
    Vsize = riddle::slotEdge(level);
    ValueCreat();
    ValueReset();
    size = riddle::blockEdge(Gsize, liney);
}

void GameControl::ValueCreat() {
    for (int i = 0; i < Anum; ++i) {
        engine::Object* made = world().instantiate(ValueImage, GamePanel.get());
        // The template is scaled, not resized: an edge of 64 gives a scale of 0.5.
        made->setLocalScale({Vsize / kSlotTemplateWidth, Vsize / kSlotTemplateWidth, 1});
        ValueObj* slot = made->getComponent<ValueObj>();
        slot->num = i;
        setEvent.add(EventCallback(slot, &ValueObj::set));
        stopEvent.add(EventCallback(slot, &ValueObj::stop));
        Valueobj[static_cast<std::size_t>(i)] = slot;
    }
}

void GameControl::ValueReset() {
    std::vector<engine::Vec2> at;
    try {
        std::string line;
        if (level != 0) {
            const auto entry = static_cast<std::size_t>(guan - 10);
            if (guan < 10 || entry >= ReadPuzzle_Rid::pailie.size())
                throw riddle::SlotLayoutError("there is no slot layout line for it");
            line = ReadPuzzle_Rid::pailie[entry];
        }
        at = riddle::slotPositions(level, line, Anum);
    } catch (const riddle::SlotLayoutError& e) {
        // A missing line and one that slotPositions rejects both end here, so the level stays
        // playable with a position for its slots.
        engine::log::error("Riddle level " + std::to_string(guan) + ": " + e.what() +
                           "; the slots are laid out in even rows");
        at = riddle::fallbackSlotPositions(level, Anum);
    }
    for (int k = 0; k < Anum; ++k)
        if (ValueObj* slot = Valueobj[static_cast<std::size_t>(k)].get())
            if (engine::RectTransform* rect = slot->Rt.get())
                rect->setAnchoredPosition(at[static_cast<std::size_t>(k)]);
    setEvent.raise();
}

void GameControl::placeBlock(Ablock& block, int column, int row) {
    engine::RectTransform& rect = engine::RectTransform::of(block.object());
    rect.setAnchoredPosition(riddle::blockPosition(column, row, size, Gsize, {linex, liney}));
    rect.setSizeDelta({size, size});
    // Scale 0 keeps the block invisible until the caller's scale tween brings it to 1.
    block.object().setLocalScale({0, 0, 0});
    block.object().setLocalEulerZ(0);
    block.position = {static_cast<float>(column), static_cast<float>(row)};
    // A missing row is treated as an empty one, so a short list and a short row both lead to the
    // logged error and a blank letter instead of a read past the end.
    const std::u32string letters =
        static_cast<std::size_t>(row) < linec.size()
            ? engine::culture::toCodePoints(linec[static_cast<std::size_t>(row)])
            : std::u32string{};
    if (static_cast<std::size_t>(column) >= letters.size())
        engine::log::error("Riddle level " + std::to_string(guan) +
                           ": the rows hold no letter at " + "column " + std::to_string(column) +
                           ", row " + std::to_string(row));
    block.setValue(static_cast<std::size_t>(column) < letters.size()
                       ? letters[static_cast<std::size_t>(column)]
                       : U' ');
    block.Dropnum = 0;
    block.SetImage(0);
}

engine::Routine GameControl::gameinit() {
    // Lowered before the first pause, because the routine spreads over many frames and the board
    // is incomplete until it ends.
    Ablock::startflag = false;
    // A fall or a lottery word left unfinished by an earlier screen must not block this board.
    Ablock::isDroping = false;
    Ablock::Drops.clear();
    chouflag = false;
    ist->init();
    Dropevent.clear();
    Ablock::AblocKs.clear();
    linec = ReadPuzzle_Rid::split(ReadPuzzle_Rid::linec, ',');
    Ablock::pressflag = false;
    for (int i = 0; i < liney; ++i) {
        for (int j = 0; j < linex; ++j) {
            engine::Object* made = world().instantiate(AblockTra, GamePanel.get());
            Ablock* block = made->getComponent<Ablock>();
            placeBlock(*block, j, i);
            if (engine::BoxCollider* collider = block->B2d.get())
                collider->setSize({0.7f * size, 0.7f * size});
            // Cells are stored row by row: with 4 columns, column 2 of row 1 is index 6. KeyRest
            // relies on the same order.
            keyobj[static_cast<std::size_t>(j + i * linex)] = block;
            Dropevent.add(Delegate<engine::Vec2>(block, &Ablock::Drop));
            engine::tweenScale(tweens(), *made, 1, kPopIn);
            // No pause follows the last block, which is why t_jge is divided by one less than the
            // number of blocks.
            if (i != liney - 1 || j != linex - 1) co_await engine::seconds(t_jge);
        }
    }
    genxingText();
    logEvent("[Game]Played");
    // Set when the last block has been placed; its pop-in of 0.2 s is still running.
    initFinish = true;
    Ablock::startflag = true;
}

void GameControl::KeyRest() {
    Ablock::startflag = false;
    // An earlier reveal still under way would go on activating blocks and raise startflag before
    // this rebuild is done.
    stopRoutine(doRest_);
    tishiflag = false;
    ist->init();
    // The blocks outlive the rebuild and subscribe again below, so their old subscriptions are
    // dropped first.
    Dropevent.clear();
    Ablock::AblocKs.clear();
    Ablock::Drops.clear();
    linec = ReadPuzzle_Rid::split(ReadPuzzle_Rid::linec, ',');
    for (int i = 0; i < liney; ++i) {
        for (int j = 0; j < linex; ++j) {
            Ablock* block = keyobj[static_cast<std::size_t>(i * linex + j)].get();
            if (!block) continue;
            // A shake or pulse still running would move the block off its cell again.
            tweens().kill(&block->object());
            if (engine::BoxCollider* collider = block->B2d.get()) {
                collider->setSize({0.6f * size, 0.6f * size});
                collider->setEnabled(true);
            }
            placeBlock(*block, j, i);
            // Hidden only after it is placed; DoRest activates the blocks in index order.
            block->object().setActive(false);
            block->finish = false;
            block->next = 0;
            Dropevent.add(Delegate<engine::Vec2>(block, &Ablock::Drop));
        }
    }
    genxingText();
    logEvent("[Game]Played");
    // Unlike in the first build, this is set before the blocks are visible; startflag alone waits
    // for DoRest.
    initFinish = true;
    doRest_ = startRoutine(DoRest(), "DoRest");
}

engine::Routine GameControl::DoRest() {
    for (std::size_t k = 0; k < keyobj.size(); ++k) {
        if (Ablock* block = keyobj[k].get()) {
            block->object().setActive(true);
            engine::tweenScale(tweens(), block->object(), 1, kPopIn);
        }
        // A cell without a block still takes its pause. The last one is followed by a pause too,
        // so 4 blocks take 4 x 0.067 s before startflag rises.
        co_await engine::seconds(t_jge);
    }
    Ablock::startflag = true;
}

void GameControl::valueset() {
    const std::u32string solution = solutionLetters(word);
    // Answers "GO" and "AT" join to "GOAT", so slot 2 gets "A"; a slot beyond the last letter
    // stays blank.
    auto letter = [&](int k) {
        const auto at = static_cast<std::size_t>(k);
        return at < solution.size() ? engine::culture::toUtf8(solution.substr(at, 1))
                                    : std::string(" ");
    };
    std::vector<std::string> shown(static_cast<std::size_t>(Anum), " ");
    // Only the level equal to "finishnum" can start with blank or partly filled slots; another
    // level shows its whole solution at once.
    if (guan != prefs().getInt("finishnum", 0)) {
        for (int k = 0; k < Anum; ++k) shown[static_cast<std::size_t>(k)] = letter(k);
    } else if (prefs().hasKey(kSavedSlotsKey)) {
        const std::vector<std::string> saved =
            ReadPuzzle_Rid::split(prefs().getString(kSavedSlotsKey), ',');
        // Letters that are not this level's solution come from another level's visit. In grid
        // class 0 every answer lands on the first slots, so a slot may hold any answer's letter.
        auto belongs = [&](int k, const std::string& entry) {
            if (entry == " " || entry == letter(k)) return true;
            // In the other classes only the slot's own solution letter fits. In class 0 with "GO"
            // and "AT", slot 0 may hold G or A and slot 1 may hold O or T.
            if (level != 0) return false;
            const auto at = static_cast<std::size_t>(k);
            for (const std::string& answer : word) {
                const std::u32string letters = engine::culture::toCodePoints(answer);
                if (at < letters.size() && engine::culture::toUtf8(letters.substr(at, 1)) == entry)
                    return true;
            }
            return false;
        };
        // The count is compared first because the loop indexes saved by slot. A single letter that
        // does not fit discards the whole saved set.
        bool fits = static_cast<int>(saved.size()) == Anum;
        for (int k = 0; fits && k < Anum; ++k)
            fits = belongs(k, saved[static_cast<std::size_t>(k)]);
        if (fits)
            shown = saved;
        else
            engine::log::warning("Riddle level " + std::to_string(guan) + ": the saved slots '" +
                                 prefs().getString(kSavedSlotsKey) +
                                 "' do not belong to it; the slots start blank");
    } else {
        logEvent("[Game]FirstPlay");
    }
    for (int k = 0; k < Anum; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // C_Value and the visible slot are set together: HintProcess looks for the first " " in
        // C_Value to choose the slot a hint fills.
        C_Value[at] = shown[at];
        if (ValueObj* slot = Valueobj[at].get()) slot->setvalue(shown[at]);
    }
}

// [SECTION] word check, hints and the special word of the Connect level screen: the judge on
// every release, the letters' flight and the fill of a found answer, the paid hint, the special
// answer's star and reward.

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/guli.h"
#include "connect/hint_button.h"
#include "connect/hintyd.h"
#include "connect/key_btn.h"
#include "connect/read_puzzle_con.h"
#include "connect/space_game_control.h"
#include "connect/tishi.h"
#include "connect/valuebtn.h"
#include "connect/xs_text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/fx/arc_move.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "services/new_celue.h"
#include "services/scjinbi.h"

namespace {

// Two minutes as a fraction of a day, about 0.00139, to compare with daysSince.
constexpr double kStayGapDays = 2.0 / 24 / 60;
constexpr float kMaskAlpha = 0.0001f;
// The fill of a found answer: a wait for the flying letters, then one tile per step.
constexpr float kFillWait = 0.3f;
// A four-letter answer is filled after 0.3 + 4 * 0.1 = 0.7 seconds.
constexpr float kFillStep = 0.1f;

// Looks for lower-case a to z only. Bytes of multi-byte UTF-8 characters lie outside that range,
// so words wholly in other scripts give false.
bool hasLatinLetter(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? "," : "") + words[i];
    return out;
}

void toast(int type) {
    if (tishi* t = tishi::single.get()) t->setText(type);
}

}  // namespace

// Judges the word on display: wrong length, already found, an open answer, then the kinds known to
// ep. error feeds the count of misses; handled decides whether the display is hidden or gets
// cuowu.
void space_GameControl::panduan() {
    keyBtn::clear();
    xsText* display = xText.get();
    if (!display || !display->str || display->str->empty()) return;
    const std::string word = *display->str;
    const auto length = static_cast<int>(engine::culture::toCodePoints(word).size());
    if (length >= 3) logEvent("[Space_Guan]Move");
    // tliuflag survives while checks follow each other within two minutes. One longer gap clears
    // it until initGame sets it again.
    if (tliuflag) {
        const engine::DateTime now = world().clock().nowLocal();
        if (now.daysSince(Movetime) > kStayGapDays)
            tliuflag = false;
        else
            Movetime = now;
    }

    bool error = false, handled = false;
    if (std::find(wordLength.begin(), wordLength.end(), length) == wordLength.end()) {
        toast(0);
        error = true;
    } else if (std::find(vstrF.begin(), vstrF.end(), word) != vstrF.end()) {
        havewords(word);
        error = handled = true;
    } else if (std::find(vstr.begin(), vstr.end(), word) != vstr.end()) {
        // The loop does not stop at the first match: with the same answer twice in vstr, both rows
        // are filled and vstrF gets two entries, so its size can still reach that of vstr.
        for (std::size_t i = 0; i < vstr.size(); ++i) {
            if (vstr[i] != word) continue;
            vstrF.push_back(word);
            engine::log::info(std::to_string(ShareClass::guan) + " Vstrnum:" +
                              std::to_string(vstrF.size()) + "vstrf: " + joined(vstrF));
            // The win is stored the moment the last answer is judged, with sucflag set first so
            // that jiluJINdu writes the next level. The dialog follows later, when the fills are
            // through.
            if (vstrF.size() == vstr.size()) {
                sucflag = true;
                jiluJINdu();
                if (engine::Object* mask = zhepanl.get()) {
                    mask->setActive(true);
                    if (engine::Image* shade = mask->getComponent<engine::Image>())
                        shade->setColor(engine::Color::black().withAlpha(kMaskAlpha));
                }
                Finish::isWaitForAnim = true;
            }
            zhengque(static_cast<int>(i), word);
        }
        hintBtnshake::cuowunum = 0;
        handled = true;
    } else {
        // Without a panel the word counts as kind 0, a plain miss. Kind 1 resets the miss count,
        // while kind 2 still adds a miss although the word is treated as handled.
        const int kind = ep ? ep->containtype(word) : 0;
        if (kind == 1) {
            toast(1);
            display->Eword();
            logEvent("[Space_Guan]bonus");
            hintBtnshake::cuowunum = 0;
            handled = true;
        } else if (kind == 2) {
            toast(2);
            if (engine::Object* button = Ewordtran.get()) shake(*button);
            error = handled = true;
        } else {
            error = true;
        }
    }
    if (error) ++hintBtnshake::cuowunum;
    if (!handled) {
        // Until kHintTutorialKey is stored, an unhandled word of two or more letters starts the
        // hint tutorial in place of cuowu; that includes words of a wrong length.
        if (!connect::prefs().hasKey(kHintTutorialKey) && length >= 2) {
            hintyd::startYd();
            handled = true;
        } else {
            display->cuowu();
        }
    }
    if (handled) display->hideNow();
}

void space_GameControl::havewords(const std::string& word) {
    for (std::size_t i = 0; i < vstr.size(); ++i)
        if (vstr[i] == word)
            for (const auto& handle : valuearr[i])
                if (Valuebtn* tile = handle.get()) shake(tile->object());
}

void space_GameControl::shake(engine::Object& target) {
    engine::RectTransform& rect = engine::RectTransform::of(target);
    engine::Tweens& tweens = connect::tweens();
    // A shake that starts over a running one starts from where that one began.
    tweens.complete(&target);
    const engine::Vec2 v = rect.anchoredPosition();
    engine::Handle<engine::RectTransform> r(&rect);
    tweens.sequence()
        .append(engine::tweenAnchoredPositionX(tweens, rect, v.x - 10, 0.1f))
        .append(engine::tweenAnchoredPositionX(tweens, rect, v.x + 10, 0.1f))
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(&target)
        .setLink(target)
        .onComplete([r, v] {
            if (engine::RectTransform* back = r.get()) back->setAnchoredPosition(v);
        });
}

void space_GameControl::zhengque(int i, const std::string& /*word*/) {
    std::vector<engine::Vec3> positions;
    for (const auto& handle : valuearr[static_cast<std::size_t>(i)])
        if (const Valuebtn* tile = handle.get()) positions.push_back(tile->object().position());
    if (xsText* display = xText.get()) display->zhenque(positions, Vsize);
    if (i == spWnum) paySpecial(i);
    startRoutine(fill(i));
}

// Pays a flat reward for a word with Latin letters and one per tile otherwise, so four tiles pay
// four times SpecialWordReward(). For four tiles addcoin is also given 0.7 seconds, the end of the
// fill.
void space_GameControl::paySpecial(int i) {
    if (!ReadPuzzle_Con::sW) return;
    const auto index = static_cast<std::size_t>(i);
    const auto letters = static_cast<int>(valuearr[index].size());
    const int reward = hasLatinLetter(*ReadPuzzle_Con::sW)
                           ? NewCelue::SpecialWordReward()
                           : NewCelue::SpecialWordReward() * letters;
    engine::Object* from =
        valuearr[index].empty() || !valuearr[index][0] ? nullptr : &valuearr[index][0]->object();
    // Paid when judged, not when the fill ends: a screen left or killed meanwhile keeps the
    // found word, which can never be traced again. The level goes into the same save, so a
    // replay never pays twice.
    connect::prefs().setInt(kSpecialLevelKey, ShareClass::guan);
    const float fillEnds = kFillWait + kFillStep * static_cast<float>(letters);
    if (scjinbi* counter = scjinbi::single.get()) counter->addcoin(reward, from, fillEnds);
    connect::prefs().save();
}

// Fills the row tile by tile and then checks for the win. The level is noted at the start, as the
// player may move on during the waits; a late routine must not raise the next level's vfnum.
engine::Routine space_GameControl::fill(int i) {
    const int level = ShareClass::guan;
    co_await engine::seconds(kFillWait);
    const auto index = static_cast<std::size_t>(i);
    const std::u32string answer = engine::culture::toCodePoints(vstr[index]);
    for (std::size_t j = 0; j < valuearr[index].size(); ++j) {
        if (Valuebtn* tile = valuearr[index][j].get()) {
            tile->setValue(engine::culture::toUtf8(std::u32string(1, answer[j])), 2);
            tile->lizi();
        }
        co_await engine::seconds(kFillStep);
    }
    connect::playSound(frame::kWordSound);
    if (i == spWnum && ReadPuzzle_Con::sW)
        co_await engine::seconds(hasLatinLetter(*ReadPuzzle_Con::sW) ? 1.f : 1.5f);
    if (guli* praise = gulisrc.get()) praise->guliAction();
    co_await engine::seconds(1.5f);
    if (ShareClass::guan != level) co_return;
    // vfnum counts finished fills, not judged words, so with two answers filling at once the win
    // waits for the later one.
    if (++vfnum == answerCount()) success();
}

// Reveals one letter for HintPrice() coins, or without charge while hintyd is the current dialog;
// otherwise too few coins lead to the shop.
void space_GameControl::hintbtn() {
    if (scjinbi::jinbinum < NewCelue::HintPrice() &&
        !dynamic_cast<hintyd*>(DialogManager::CurrentDialog())) {
        DialogManager::Show("Connect/Shop_Con");
        return;
    }
    logEvent("[Space_Game]Hint");
    connect::playSound(frame::kClickSound);
    if (vstr.empty()) return;
    const int longest = static_cast<int>(engine::culture::toCodePoints(vstr.back()).size());
    Valuebtn* found = nullptr;
    int fx = 0, fy = 0;
    // Searches by column, then by answer, so hints give out first letters before second ones. From
    // {1, 2} the search starts at the second letter of the third answer; later columns start at
    // row 0.
    for (int x = hintPosition.x; x < longest && !found; ++x) {
        for (int y = x == hintPosition.x ? hintPosition.y : 0; y < answerCount() && !found; ++y) {
            const auto& row = valuearr[static_cast<std::size_t>(y)];
            if (static_cast<int>(row.size()) < x + 1) continue;
            Valuebtn* tile = row[static_cast<std::size_t>(x)].get();
            if (!tile) continue;
            if (tile->Vtype == 0) {
                found = tile;
                fx = x;
                fy = y;
            } else {
                hintPosition.y = 0;
            }
        }
    }
    if (!found) return;
    hintPosition = {fx, fy};
    if (engine::Object* coin = world().instantiate(hintobj, hinttra.get())) {
        coin->setLocalPosition({0, 0, 0});
        coin->setLocalScale({1, 1, 1});
        if (ArcMove* arc = coin->getComponent<ArcMove>()) arc->end = found->object().position();
    }
    const bool tutorial = dynamic_cast<hintyd*>(DialogManager::CurrentDialog()) != nullptr;
    // Marked now, though reveal shows the letter half a second later: the record written next
    // includes it, and another press in that time moves on to a different tile.
    found->Vtype = 1;
    // The revealed letter goes into the record before the payment, whose save then carries
    // both: a kill at any moment neither charges for nothing nor reveals for free.
    jiluJINdu();
    if (tutorial) {
        DialogManager::CloseCurrent();
    } else if (scjinbi* counter = scjinbi::single.get()) {
        counter->addcoin(-NewCelue::HintPrice());
    }
    connect::prefs().save();
    startRoutine(reveal(found));
}

// Finds the tile in valuearr to learn which letter it stands for. A tile that has left the grid
// during the wait gets no letter, and one that is gone ends the routine.
engine::Routine space_GameControl::reveal(engine::Handle<Valuebtn> tile) {
    co_await engine::seconds(0.5f);
    Valuebtn* shown = tile.get();
    if (!shown) co_return;
    for (std::size_t i = 0; i < valuearr.size(); ++i)
        for (std::size_t j = 0; j < valuearr[i].size(); ++j)
            if (valuearr[i][j].get() == shown) {
                const std::u32string answer = engine::culture::toCodePoints(vstr[i]);
                shown->setValue(engine::culture::toUtf8(std::u32string(1, answer[j])), 1);
            }
    if (engine::Object* sparkle = world().instantiate(pg, &shown->object()))
        sparkle->setLocalPosition({0, 0, 0});
}

// Finds the answer that carries the bonus. The stored level is the last one paid: with 12 stored,
// levels up to 12 get none and 13 can. Without a match spWnum stays -1, an index no answer has, so
// zhengque and fill skip the special steps.
void space_GameControl::initSpecal() {
    spWnum = -1;
    if (connect::prefs().getInt(kSpecialLevelKey, -1) >= ShareClass::guan || !ReadPuzzle_Con::sW)
        return;
    const std::string& special = *ReadPuzzle_Con::sW;
    for (std::size_t i = 0; i < vstr.size(); ++i) {
        if (!engine::culture::equalsIgnoreCase(vstr[i], special)) continue;
        spWnum = static_cast<int>(i);
        if (valuearr[i].empty()) return;
        if (Valuebtn* first = valuearr[i][0].get()) first->object().setAsLastSibling();
        // Follows the reward rule of paySpecial: one mark for a flat reward, one on each tile
        // where each tile pays.
        if (hasLatinLetter(special)) {
            if (Valuebtn* first = valuearr[i][0].get()) first->setxing();
        } else {
            for (const auto& handle : valuearr[i])
                if (Valuebtn* tile = handle.get()) tile->setxing();
        }
        return;
    }
}

// Puts the first open answer on the display and judges it through panduan, so one call solves one
// answer with the usual effects.
void space_GameControl::autoZhenque() {
    for (const std::string& answer : vstr)
        if (std::find(vstrF.begin(), vstrF.end(), answer) == vstrF.end()) {
            if (xsText* display = xText.get()) display->str = answer;
            panduan();
            return;
        }
}

// sucflag must be set before jiluJINdu, which otherwise would save an unfinished level. No answer
// is filled, so success is called directly.
void space_GameControl::autoSuccess() {
    sucflag = true;
    jiluJINdu();
    success();
}

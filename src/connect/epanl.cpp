/*
 * Judges traced words against the level's bonus list, records the new ones and shows them in a
 * panel that can be opened and closed. init loads the list and the words saved earlier,
 * containtype records a word at once but lets its row appear later, and addT places the row. clear
 * hides the rows and keeps them for reuse by the next level. The static count Ewnum is read by
 * Finish to work out the bonus coins.
 */
#include "connect/epanl.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/read_puzzle_con.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/util/idle_list.h"
#include "frame/util/text_split.h"

namespace {

// Two words become "a,b" and no words an empty string; init reverses this and drops empty entries.
std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? "," : "") + words[i];
    return out;
}

}  // namespace

void Epanl::init() {
    if (engine::Text* t = title.get()) t->setText(connect::text("BonusWords", "Bonus Words"));
    if (engine::Text* t = title1.get())
        t->setText(connect::text("Words found that are not in the puzzle",
                                 "Words found that are not in the puzzle"));
    Ewnum = 0;
    Ew.clear();
    EwF.clear();
    engine::Preferences& prefs = connect::prefs();
    engine::Object* button = ebtn.get();
    // Bonus words count only on the frontier level, whose index equals the stored finish number.
    // On other levels Ew stays empty, so containtype answers 0 for every word.
    if (ShareClass::guan != prefs.getInt(ShareClass::FINISHNUM(), 0)) {
        if (button) button->setActive(false);
        return;
    }
    if (button) button->setActive(true);
    Ewkey = ShareClass::EWKEY();
    EwnumKey = ShareClass::EWKEYNUM();
    if (!ReadPuzzle_Con::moreW) return;
    Ew = frame::split(*ReadPuzzle_Con::moreW, ';');
    if (prefs.hasKey(Ewkey)) {
        EwF = frame::split(prefs.getString(Ewkey), ',');
        std::erase(EwF, std::string());
        // Rows are added behind those already in dangq, so clear() has to run before a new level's
        // init.
        for (const std::string& word : EwF) addT(word);
    }
    if (prefs.hasKey(EwnumKey)) Ewnum = prefs.getInt(EwnumKey, 0);
}

int Epanl::containtype(const std::string& word) {
    if (std::find(Ew.begin(), Ew.end(), word) == Ew.end()) return 0;
    if (std::find(EwF.begin(), EwF.end(), word) != EwF.end()) return 2;
    // The row waits 0.1 s a letter plus 0.3 s, so four letters take 0.7 s. Code points are
    // counted, because UTF-8 bytes would lengthen the wait for non-Latin words.
    const float delay =
        static_cast<float>(engine::culture::toCodePoints(word).size()) * 0.1f + 0.3f;
    engine::Handle<Epanl> self(this);
    // The row belongs to this level's panel; a level built meanwhile has rows of its own.
    const int level = ShareClass::guan;
    invoke("row " + word, delay, [self, word, level] {
        if (Epanl* panel = self.get(); panel && ShareClass::guan == level) panel->addT(word);
    });
    // Recorded without waiting for the row: the same word traced again before the row appears
    // already answers 2.
    EwF.push_back(word);
    ++Ewnum;
    engine::Preferences& prefs = connect::prefs();
    prefs.setInt(EwnumKey, Ewnum);
    prefs.setString(Ewkey, joined(EwF));
    return 1;
}

void Epanl::addT(const std::string& word) {
    // A row put aside by clear() is taken first; a new one is made only when none is idle.
    Etextps* row = frame::takeIdle(yubei);
    if (row) {
        row->object().setActive(true);
    } else if (engine::Object* made = world().instantiate(Etextp, valuePanl.get())) {
        made->setLocalScale({1, 1, 1});
        row = made->getComponent<Etextps>();
    }
    if (!row) return;
    if (engine::Text* t = row->text.get()) t->setText(word);
    // The index before adding gives the place, five rows to a column. The eighth word has k = 7,
    // so column 1 and row 2: x = 304, y = -380.
    const int k = static_cast<int>(dangq.size());
    engine::RectTransform::of(row->object())
        .setAnchoredPosition(
            {static_cast<float>(k / 5 * 240 + 64), static_cast<float>(k % 5 * -80 - 220)});
    dangq.emplace_back(row);
    if (engine::Text* count = Ewordnum.get()) count->setText(std::to_string(dangq.size()));
}

// The button passes true, which opens a closed panel and leaves an open one alone; a call with
// false closes an open panel.
void Epanl::dianji(bool btn) {
    if (btn) connect::playSound(frame::kClickSound);
    engine::Object* list = valuePanl.get();
    engine::Tweens& tweens = connect::tweens();
    // A scale still running is completed first. Otherwise the end of an earlier closing could hide
    // a panel that has just been opened again.
    if (list) tweens.complete(list);
    if (btn && flag) return;
    if (!btn && flag) {
        flag = false;
        ShareClass::Epanlf = false;
        engine::Handle<Epanl> self(this);
        if (!list) {
            object().setActive(false);
            return;
        }
        engine::tweenScale(tweens, *list, 0, 0.3f)
            .setTarget(list)
            .setLink(object())
            .onComplete([self] {
                if (Epanl* panel = self.get()) panel->object().setActive(false);
            });
        return;
    }
    object().setActive(true);
    flag = true;
    ShareClass::Epanlf = true;
    if (list)
        engine::tweenScale(tweens, *list, 1, 0.3f)
            .setEase(engine::Ease::OutBack)
            .setTarget(list)
            .setLink(object());
}

void Epanl::clear() {
    for (const auto& handle : dangq)
        if (Etextps* row = handle.get()) {
            row->object().setActive(false);
            yubei.push_back(handle);
        }
    dangq.clear();
    if (engine::Text* count = Ewordnum.get()) count->setText("");
    // EwnumKey is empty until init has run on a frontier level, so the key is then worked out
    // afresh. The word list has a separate key, which Finish deletes.
    connect::prefs().deleteKey(EwnumKey.empty() ? ShareClass::EWKEYNUM() : EwnumKey);
}

void Evaluepanl::onPointerDown(engine::PointerEvent&) {
    press = true;
}

void Evaluepanl::update() {
    // A release closes the panel unless the press began on the list; that press is used up here,
    // so the next release is judged anew.
    if (!engine::Engine::current()->input().pointerWentUp()) return;
    if (press) {
        press = false;
        return;
    }
    if (Epanl* panel = e.get()) panel->dianji(false);
}

/*
 * Builds the word from the pressed letter buttons and sizes the panel to it, then ends it either
 * with a shake or with a flight of its letters. UpdateText stores the word in str, and both
 * flights read it from there, so they have to start before Clear drops it. A flight turns the word
 * into single letter texts in now, works out where each one stood, and starts one routine per
 * letter. Letters and stars go back to their pools when their routine ends and are used again.
 */
#include "cross/core/vx_xs_text.h"

#include "cross/core/core_access.h"
#include "cross/core/vx_letter_btn.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/state/share_class.h"
#include "frame/util/idle_list.h"

using cross::core::tweens;

void vx_xsText::start() {
    // departures needs this handle; until it is set, no letter has a starting point and no flight
    // begins.
    if (engine::Text* t = text.get())
        _displayYexyRectTransform = &engine::RectTransform::of(t->object());
    if (engine::RectTransform* panel = rect.get()) panel->setAnchoredPosition({0, 0});
}

void vx_xsText::UpdateText() {
    engine::RectTransform* panel = rect.get();
    if (panel) panel->object().setActive(true);
    std::string word;
    for (const auto& k : vx_LetterBtn::keys)
        if (const vx_LetterBtn* b = k.get()) word += b->tvalue();
    str = word;
    // Letters are counted as code points, since an accented letter takes several bytes in UTF-8.
    // Five letters at 53 each give a width of 265.
    const int letters = static_cast<int>(engine::culture::toCodePoints(word).size());
    _displayTextWidth = letters * singleTextWidth;
    const float w = static_cast<float>(_displayTextWidth);
    if (engine::Text* t = text.get()) {
        t->setText(word);
        engine::RectTransform& r = engine::RectTransform::of(t->object());
        r.setSizeDelta({w, r.sizeDelta().y});
    }
    if (panel) {
        // The padding is 60 in the Ocean theme and the panel's own height in others, so a 265 wide
        // word makes an Ocean panel 325 wide.
        const float pad = ShareClass::theme == Theme::Ocean ? 60.f : panel->sizeDelta().y;
        panel->setSizeDelta({pad + w, panel->sizeDelta().y});
    }
}

void vx_xsText::hidePanel() {
    if (engine::RectTransform* panel = rect.get()) panel->object().setActive(false);
}

void vx_xsText::Clear() {
    hidePanel();
    str.reset();
}

void vx_xsText::cuowu() {
    engine::RectTransform* panel = rect.get();
    if (!panel) return;
    engine::Object& o = panel->object();
    engine::Handle<vx_xsText> self(this);
    // The word stays visible during the shake and is cleared only when it completes. The panel is
    // first put back at its zero position, because the shake has moved it sideways.
    tweens()
        .sequence()
        .append(engine::tweenLocalMoveX(tweens(), o, -10, 0.1f))
        .append(engine::tweenLocalMoveX(tweens(), o, 10, 0.1f))
        .setLoops(2, engine::LoopType::Yoyo)
        .setTarget(&o)
        .onComplete([self] {
            vx_xsText* display = self.get();
            if (!display) return;
            if (engine::RectTransform* p = display->rect.get()) p->setAnchoredPosition({0, 0});
            display->Clear();
        });
}

engine::Text* vx_xsText::takeLetter() {
    engine::Text* letter = frame::takeIdle(_backUpTexts);
    if (!letter) {
        engine::Object* copy = world().instantiate(textpre, Game.get());
        letter = copy ? copy->getComponent<engine::Text>() : nullptr;
        if (!letter) return nullptr;
    }
    if (engine::RectTransform* panel = rect.get())
        letter->object().setPosition(panel->object().position());
    // Active but at scale zero, the letter stays unseen until flyLetter puts it at its starting
    // point.
    letter->object().setLocalScale({0, 0, 0});
    letter->object().setActive(true);
    return letter;
}

void vx_xsText::setUpFlight() {
    now.clear();
    for (char32_t c : engine::culture::toCodePoints(str.value_or(""))) {
        engine::Text* letter = takeLetter();
        // A letter that can't be made is left out, so now can be shorter than the word.
        if (!letter) continue;
        letter->setText(engine::culture::toUtf8(std::u32string(1, c)));
        now.emplace_back(letter);
    }
    hidePanel();
}

std::vector<engine::Vec2> vx_xsText::departures(int count) {
    std::vector<engine::Vec2> out;
    _displayTextWidth = count * singleTextWidth;
    engine::RectTransform* wordRect = _displayYexyRectTransform.get();
    if (!wordRect) return out;
    const engine::Object& o = wordRect->object();
    const engine::Vec3 local = o.localPosition();
    const float w = static_cast<float>(_displayTextWidth);
    const float single = static_cast<float>(singleTextWidth);
    for (int i = 0; i < count; ++i) {
        // Each letter starts at the middle of its own slot, with the row centred on the text.
        // Three letters of 53 span 159, so their x offsets are -53, 0 and 53.
        const engine::Vec3 p{local.x - w / 2 + (static_cast<float>(i) + 0.5f) * single, local.y, 0};
        // The local point is read as a point of the text's own frame, as the flights expect.
        const engine::Vec3 world = o.transformPoint(p);
        out.push_back({world.x, world.y});
    }
    return out;
}

// Letters leave one after another: each waits 0.1 s times its index, swells for 0.1 s and flies
// for 0.3 s. Letter 2 thus lands about 0.6 s after the start. The handle is read again after each
// wait because the text may be gone by then.
engine::Routine vx_xsText::flyLetter(engine::Handle<engine::Text> letter, int index,
                                     engine::Vec2 from, engine::Vec2 to, float endScale) {
    if (engine::Text* t = letter.get()) {
        t->object().setPosition({from.x, from.y, 0});
        t->object().setLocalScale({1, 1, 1});
    }
    if (index == 0)
        co_await engine::nextFrame();
    else
        co_await engine::seconds(0.1f * static_cast<float>(index));
    if (engine::Text* t = letter.get())
        engine::tweenScale(tweens(), t->object(), 2, 0.1f).setEase(engine::Ease::OutQuad);
    co_await engine::seconds(0.1f);
    if (engine::Text* t = letter.get()) {
        engine::tweenMove(tweens(), t->object(), {to.x, to.y, 0}, 0.3f);
        engine::tweenScale(tweens(), t->object(), endScale, 0.3f);
    }
    co_await engine::seconds(0.3f);
    if (engine::Text* t = letter.get()) {
        // Hidden by scale before it returns to the pool; takeLetter sets the same scale when it
        // hands the letter out again.
        t->object().setLocalScale({0, 0, 0});
        _backUpTexts.push_back(letter);
    }
}

void vx_xsText::ShowLettersFlyToPositions(const std::vector<engine::Vec2>& targets, float size) {
    setUpFlight();
    const std::vector<engine::Vec2> from = departures(static_cast<int>(targets.size()));
    // The loop stops at the shortest list, since letters may be missing and departures may be
    // empty. A size of 80 makes the letters land at scale 0.8.
    for (std::size_t i = 0; i < targets.size() && i < now.size() && i < from.size(); ++i)
        startRoutine(flyLetter(now[i], static_cast<int>(i), from[i], targets[i], size / 100));
    // The running routines hold their own handles, so the list can be emptied at once.
    now.clear();
}

void vx_xsText::ShowLettersFlyToBonusWords() {
    setUpFlight();
    // Here the slots are counted from the letters made, as there is one shared target instead of a
    // list of cells.
    const std::vector<engine::Vec2> from = departures(static_cast<int>(now.size()));
    engine::Vec2 target{0, 0};
    if (engine::Object* button = BonusBtnTransform.get()) {
        const engine::Vec3 p = button->position();
        target = {p.x, p.y};
    }
    for (std::size_t i = 0; i < now.size() && i < from.size(); ++i)
        startRoutine(flyLetter(now[i], static_cast<int>(i), from[i], target, 0.5f));
    for (int i = 0; i < 3; ++i) startRoutine(bonusStar(i));
    now.clear();
}

engine::Routine vx_xsText::bonusStar(int index) {
    engine::Image* star = frame::takeIdle(backupBonusStars);
    if (star) {
        star->object().setActive(true);
    } else {
        engine::Object* copy = world().instantiate(BonusStarTemplate, BonusBtnTransform.get());
        star = copy ? copy->getComponent<engine::Image>() : nullptr;
        if (!star) co_return;
    }
    engine::Handle<engine::Image> held(star);
    // The three stars start at 0.3, 0.5 and 0.7 s and each runs for 0.6 s, so the last is done
    // after about 1.3 s.
    co_await engine::seconds(0.3f + 0.2f * static_cast<float>(index));
    if (engine::Image* s = held.get()) {
        engine::tweenScale(tweens(), s->object(), 2, 0.6f);
        engine::tweenAlpha(tweens(), *s, 0.2f, 0.6f);
    }
    co_await engine::seconds(0.6f);
    if (engine::Image* s = held.get()) {
        // Undoes the growth and the fade to 0.2, so that a reused star starts at normal size and
        // full opacity.
        s->object().setLocalScale({1, 1, 0});
        s->setColor(engine::Color::white());
        s->object().setActive(false);
        backupBonusStars.push_back(held);
    }
}

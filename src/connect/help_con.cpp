/*
 * Runs the two-page help: swipes slide a strip between the pages while a looping routine traces
 * the help word on the wheel of page 1. tracePass tweens the hand from letter to letter, and each
 * tween update restretches the dashed line and calls light once the hand is near its letter. light
 * switches on the button and segment, moves the line's anchor and hands over to the theme through
 * reached. The themes differ only in their overrides of resetPage, reached, wordMinimum and the
 * start-up, so the order of the trace lives in one place.
 */
#include "connect/help_con.h"

#include <cmath>
#include <numbers>

#include "connect/connect_util.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/state/share_class.h"

namespace {

constexpr float kGlow = 0.4f;
constexpr float kPageWidth = 800;
constexpr float kPageSeconds = 0.3f;
constexpr engine::Vec2 kHandStart{-350, 0};
// These match the targets in tracePass; the line is anchored here when a letter lights, so both
// tables must change together.
constexpr std::array<engine::Vec2, 4> kLetterAt{{{-150, 0}, {150, 0}, {0, 150}, {0, -150}}};

// Fades the glow in and out again, as a lit letter or segment does.
void glow(const engine::Handle<engine::Image>& yin) {
    engine::Image* image = yin.get();
    if (!image) return;
    engine::Tweens& t = connect::tweens();
    t.sequence()
        .append(engine::tweenAlpha(t, *image, 1, kGlow))
        .appendInterval(kGlow)
        .append(engine::tweenAlpha(t, *image, 0, kGlow))
        .setLink(yin);
}

}  // namespace

// --- the wheel's parts

void helpbtn::set() {
    if (engine::Image* image = btn.get()) image->setSprite(im[1]);
    glow(yin);
}

// Only the sprite goes back; a glow still running fades out by itself.
void helpbtn::clear() {
    if (engine::Image* image = btn.get()) image->setSprite(im[0]);
}

void helpxian::set() {
    object().setActive(true);
    glow(yin);
}

void helpxian::clear() {
    object().setActive(false);
}

void Hxuxian::setPoint(engine::Vec2 v) {
    if (engine::RectTransform* line = mRec.get()) {
        line->setAnchoredPosition(v);
        line->object().setActive(true);
    }
    // The old loop must stop first, or two loops would rotate rtran and move the same strips at
    // once.
    stopRoutine("scroll");
    startRoutine(scroll(), "scroll");
}

// Lays the line from its own position to cancao: the length is the distance and the angle comes
// from atan2 in degrees. From (150, 0) to (0, 150), d is (-150, 150), which gives a length of
// about 212 and an angle of 135. The thickness is kept.
void Hxuxian::xiuzhen() {
    engine::RectTransform* line = mRec.get();
    engine::RectTransform* target = cancao.get();
    if (!line || !target) return;
    const engine::Vec2 d = target->anchoredPosition() - line->anchoredPosition();
    line->setSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), line->sizeDelta().y});
    line->object().setLocalEulerZ(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
}

// Makes an endless belt out of four strips. In each 10 s round the first strip slides from -700 to
// 0 and the second from 0 to 700; then the fourth is put back at -700 and becomes the first. With
// fewer than four strips nothing moves, since the rotation needs index 3.
engine::Routine Hxuxian::scroll() {
    if (rtran.size() < 4) co_return;
    engine::Tweens& t = connect::tweens();
    // Looks up rtran by index at each call, so after a rotation it drives the new first two
    // strips.
    const auto slide = [this, &t] {
        for (std::size_t i = 0; i < 2; ++i)
            if (engine::RectTransform* strip = rtran[i].get())
                engine::tweenLocalMoveX(t, strip->object(), kStripLength * static_cast<float>(i),
                                        kScrollSeconds)
                    .setEase(engine::Ease::Linear);
    };
    // A restart can catch the strips in mid-slide, so their tweens are killed and they go back to
    // -700 and 0 before the first slide.
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::RectTransform* strip = rtran[i].get()) {
            t.kill(&strip->object());
            engine::Vec3 at = strip->object().localPosition();
            at.x = kStripLength * static_cast<float>(i) - kStripLength;
            strip->object().setLocalPosition(at);
        }
    slide();
    for (;;) {
        co_await engine::seconds(kScrollSeconds);
        engine::Handle<engine::RectTransform> last = rtran[3];
        if (engine::RectTransform* strip = last.get()) {
            engine::Vec3 at = strip->object().localPosition();
            at.x = -kStripLength;
            strip->object().setLocalPosition(at);
        }
        rtran.erase(rtran.begin() + 3);
        rtran.insert(rtran.begin(), last);
        slide();
    }
}

// --- the dialog

std::u32string space_Help::helpWord(std::size_t minimum) {
    // The fallback is checked by length too: a translated word too short for the theme would leave
    // letters blank, while the default has nine, enough for the largest minimum.
    std::u32string word = engine::culture::toCodePoints(connect::text("HelpWord", kDefaultWord));
    if (word.size() < minimum) word = engine::culture::toCodePoints(kDefaultWord);
    return word;
}

std::string space_Help::letter(std::size_t i) const {
    return i < chars.size() ? engine::culture::toUtf8(chars[i]) : std::string();
}

void space_Help::onEnable() {
    // The routine starts before chars is filled below. That works because tracePass waits 0.3 s
    // before it lights a letter, and resetting the page reads no letters.
    startRoutine(Actor(), "actor");
    connect::setLabel(title, connect::text("How to play", "HOW TO PLAY"));
    connect::setLabel(helpContant1,
                      connect::text("Helptext1",
                                    "Correctly swipe the letters to form a word. Find as many "
                                    "words as possible to unlock levels and earn rewards!"));
    connect::setLabel(helpContant2, connect::text("Helptext2",
                                                  "Fill each block with a word! Get coins when "
                                                  "you discover special words."));
    connect::setLabel(subTitle1, connect::text("Swipe to form a word", "Swipe to form a word"));
    connect::setLabel(subTitle2, connect::text("Fill in the blocks", "Fill in the blocks"));
    chars = helpWord(wordMinimum());
    for (std::size_t i = 0; i < 4 && i < Help1Letters.size(); ++i)
        connect::setLabel(Help1Letters[i], letter(i));
}

engine::Routine space_Help::Actor() {
    co_await engine::nextFrame();
}

void space_Help::update() {
    engine::Input& input = engine::Engine::current()->input();
    if (input.pointerWentDown()) {
        if (rect) connect::tweens().kill(&rect->object());
        sposx = input.pointerPosition().x;
    }
    if (input.pointerWentUp()) {
        jposx = input.pointerPosition().x;
        // A drag to the right goes back a page and one to the left goes forward. There is no
        // minimum distance, but a tap with no sideways movement changes nothing.
        if (jposx != sposx) indexchange(jposx > sposx ? -1 : 1);
    }
}

void space_Help::indexchange(int n) {
    type += n;
    // A swipe past either end restores type and leaves the strip, dots and buttons alone.
    if (type < 0 || type > 1) {
        type = type > 1 ? 1 : 0;
        return;
    }
    engine::RectTransform* strip = rect.get();
    if (!strip) return;
    const auto show = [](const engine::Handle<engine::Object>& o, bool on) {
        if (engine::Object* shown = o.get()) shown->setActive(on);
    };
    const auto dot = [this](int i, int sprite) {
        if (engine::Image* image = dian[static_cast<std::size_t>(i)].get())
            image->setSprite(im[static_cast<std::size_t>(sprite)]);
    };
    const float x = strip->anchoredPosition().x;
    // The page being left loses its button and lit dot at once; the new page gets its own only
    // when the slide ends.
    show(btn[static_cast<std::size_t>(1 - type)], false);
    dot(1 - type, 0);
    const float to = type == 1 ? -kPageWidth : 0;
    // Keeps the speed constant at 800 units in 0.3 s, so a strip stopped partway needs less time:
    // going to page 1 from x = -400 takes 400 * 0.3 / 800 = 0.15 s.
    const float seconds =
        type == 1 ? (x + kPageWidth) * kPageSeconds / kPageWidth : -kPageSeconds * x / kPageWidth;
    // The dialog may be gone when the slide completes, so the callback goes through a handle
    // instead of this.
    engine::Handle<space_Help> self(this);
    engine::tweenLocalMoveX(connect::tweens(), strip->object(), to, seconds).onComplete([self] {
        space_Help* help = self.get();
        if (!help) return;
        const auto page = static_cast<std::size_t>(help->type);
        if (engine::Object* button = help->btn[page].get()) button->setActive(true);
        if (engine::Image* image = help->dian[page].get()) image->setSprite(help->im[1]);
    });
}

// Puts a copy of this object under the shared mask and slides it in from the left. The copy is
// switched on explicitly because it may have been taken from an inactive object.
void space_Help::Helpbtn() {
    engine::Object* mask = ShareClass::zhepanl.get();
    if (!mask) return;
    mask->setActive(true);
    engine::Object* copy = world().instantiateCopy(object(), mask);
    copy->setActive(true);
    copy->setLocalScale({1, 1, 1});
    copy->setLocalPosition({-1000, 0, 0});
    engine::tweenLocalMoveX(connect::tweens(), *copy, 0, kPageSeconds);
}

// Slides out to the right the instance it is called on, and hides the mask only afterwards so that
// the movement stays visible. The callback looks the mask up again and needs nothing from the
// dialog.
void space_Help::skip() {
    engine::tweenLocalMoveX(connect::tweens(), object(), 1000, kPageSeconds).onComplete([] {
        if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(false);
    });
}

// Leaves the dashed line alone; light hides that at the last letter.
void space_Help::clearWheel() {
    for (const auto& button : Hbtn)
        if (helpbtn* b = button.get()) b->clear();
    for (const auto& segment : Hsx)
        if (helpxian* s = segment.get()) s->clear();
    if (engine::RectTransform* hand = shou.get()) hand->setAnchoredPosition(kHandStart);
}

void space_Help::resetPage() {
    clearWheel();
}

// Letter i closes segment i - 1, so the first letter has no segment to show. The line then starts
// from letter i, except at the last letter, where the trace ends and the line is hidden.
void space_Help::light(int i) {
    if (helpbtn* b = Hbtn[static_cast<std::size_t>(i)].get()) b->set();
    if (i > 0)
        if (helpxian* s = Hsx[static_cast<std::size_t>(i - 1)].get()) s->set();
    Hxuxian* line = hx.get();
    if (i < 3 && line) {
        line->setPoint(kLetterAt[static_cast<std::size_t>(i)]);
        // The tween updates stretch the line only from the second move on, so without this call
        // the first letter would show it with the length and angle of the previous pass.
        if (i == 0) line->xiuzhen();
    }
    if (i == 3 && line && line->mRec) line->mRec->object().setActive(false);
    reached(i);
}

// One pass takes 7 s: waits of 1, 1, 1 and 2 s for the moves, then 2 s with the page reset. The
// last move lasts 0.5 s, so the finished word stays up for 1.5 s. resetPage is virtual, so the
// theme's own display is cleared as well.
engine::Routine space_Help::tracePass() {
    resetPage();
    co_await engine::seconds(0.3f);
    engine::Tweens& t = connect::tweens();
    // Where the hand goes, how long it takes, and when it has passed its letter.
    struct Move {
        engine::Vec2 to;
        float seconds, wait;
        bool (*past)(engine::Vec2);
        bool once;
    };
    // Each test fires a little short of its letter: the first once x is above -190 for a letter at
    // -150, the second from x = 111 for one at 150. Where once is false, light runs on every later
    // update of that move too, so whatever reached does must bear repeating.
    static constexpr std::array<Move, 4> moves{{
        {{-150, 0}, 1, 1, [](engine::Vec2 p) { return std::trunc(p.x) >= -189; }, true},
        {{150, 0}, 1, 1, [](engine::Vec2 p) { return std::trunc(p.x) > 110; }, true},
        {{0, 150}, 1, 1, [](engine::Vec2 p) { return std::trunc(p.y) > 112; }, false},
        {{0, -150}, 0.5f, 2, [](engine::Vec2 p) { return std::trunc(p.y) < -110; }, false},
    }};
    for (;;) {
        engine::RectTransform* hand = shou.get();
        if (!hand) co_return;
        hand->object().setActive(true);
        for (int i = 0; i < 4; ++i) {
            const Move& move = moves[static_cast<std::size_t>(i)];
            // Fetched again for each move, because the hand may have been destroyed during the
            // wait.
            hand = shou.get();
            if (!hand) co_return;
            engine::Vec3 end = hand->object().localPosition();
            // Only the axes that change are set: the first two moves keep the hand's y and the
            // last one keeps its x.
            if (i != 3) end.x = move.to.x;
            if (i >= 2) end.y = move.to.y;
            // The flag belongs to one move and is shared with its callback; a new one each time
            // lets the letter light again on the next pass.
            auto fired = std::make_shared<bool>(false);
            engine::Handle<space_Help> self(this);
            engine::tweenLocalMove(t, hand->object(), end, move.seconds)
                .setLink(shou)
                .onUpdate([self, i, fired, past = move.past, once = move.once] {
                    space_Help* help = self.get();
                    engine::RectTransform* at = help ? help->shou.get() : nullptr;
                    if (!at) return;
                    if (i > 0)
                        if (Hxuxian* line = help->hx.get()) line->xiuzhen();
                    if (!past(at->anchoredPosition()) || (once && *fired)) return;
                    *fired = true;
                    help->light(i);
                });
            co_await engine::seconds(move.wait);
        }
        resetPage();
        co_await engine::seconds(2);
    }
}

// --- the Space theme

void space_Help_0::onEnable() {
    // The base must run first, since it fills chars, which letter reads below. It asks for
    // wordMinimum through the override, so all nine letters of page 2 have text.
    space_Help::onEnable();
    for (std::size_t i = 0; i < TextGO.size(); ++i) connect::setLabel(TextGO[i], letter(i));
    for (std::size_t i = 0; i < Help2Letters.size(); ++i)
        connect::setLabel(Help2Letters[i], letter(i));
}

engine::Routine space_Help_0::Actor() {
    return tracePass();
}

void space_Help_0::GuiedReset() {
    for (const auto& slot : TextGO)
        if (engine::Text* t = slot.get()) t->object().setActive(false);
    clearWheel();
}

// The slot already holds its letter from onEnable and only has to be shown, so repeated calls do
// no harm.
void space_Help_0::reached(int i) {
    if (engine::Text* t = TextGO[static_cast<std::size_t>(i)].get()) t->object().setActive(true);
}

// --- the Ocean theme

engine::Routine space_Help_1::Actor() {
    return tracePass();
}

void space_Help_1::ResetGuide() {
    if (engine::RectTransform* word = Word.get()) word->object().setActive(false);
    connect::setLabel(wordText, "");
    // Undoes the white that reached gives to lit letters.
    if (ShareClass::theme == Theme::Ocean)
        for (std::size_t i = 0; i < 4 && i < Help1Letters.size(); ++i)
            if (engine::Text* t = Help1Letters[i].get()) t->setColor(engine::Color::black());
    clearWheel();
}

// Rebuilds the whole text from the count instead of adding to it, so a repeated call cannot double
// a letter. The width grows by 75 per letter: 100 for one, 325 for four.
void space_Help_1::bubble(int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
        if (i > 0) shown += "   ";
        shown += letter(static_cast<std::size_t>(i));
    }
    connect::setLabel(wordText, shown);
    if (engine::RectTransform* word = Word.get()) {
        word->object().setActive(true);
        word->setSizeDelta({25 + 75 * static_cast<float>(count), 66});
    }
}

void space_Help_1::reached(int i) {
    if (static_cast<std::size_t>(i) < Help1Letters.size())
        if (engine::Text* t = Help1Letters[static_cast<std::size_t>(i)].get())
            t->setColor(engine::Color::white());
    bubble(i + 1);
}

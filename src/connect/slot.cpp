/*
 * Decides once per home check whether the day's slot dialog is due, then runs the spin and the
 * coins that bounce under it. The check compares a date in the preferences with the current one
 * and keeps both the date and the watched count up to date. A spin draws the payout first, and the
 * reels are only a show that ends on its digits, each in its own routine, while the payment and
 * the delayed close run beside them. The coins register in a static list, through which the spin
 * reaches them without knowing the dialog's layout.
 */
#include "connect/slot.h"

#include <algorithm>
#include <limits>

#include "connect/connect_util.h"
#include "connect/space_shangc.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "services/new_celue.h"
#include "services/scjinbi.h"

namespace {

// Distance between a visible cell and the one waiting above it; the scene recipe places the cells
// with the same value.
constexpr float kReelPitch = 240;
constexpr const char* kWatchedKey = "space_encouragevediowatchedtimes";
// Names the delayed close, so that BeforClose can cancel exactly that call.
constexpr const char* kCloseKey = "guan";

engine::Random& dice() {
    return engine::Engine::currentRandom();
}

engine::DateTime today() {
    return engine::Engine::current()->world().clock().nowLocal();
}

// The stored day, or nothing when it is absent or does not read (logged).
std::optional<engine::DateTime> storedDay() {
    engine::Preferences& prefs = connect::prefs();
    if (!prefs.hasKey(Daily::kDateKey)) return std::nullopt;
    const std::string stored = prefs.getString(Daily::kDateKey);
    std::optional<engine::DateTime> day = engine::culture::parseDateTime(stored, today());
    if (!day)
        engine::log::warning(std::string("Connect: the stored ") + Daily::kDateKey + " \"" +
                             stored + "\" is no date");
    return day;
}

// Saves before the dialog opens. This also writes out the date and count that isdadly has just
// set, since its branches that end here return before its own save.
void showSlot() {
    engine::Preferences& prefs = connect::prefs();
    prefs.deleteKey(space_shangc::kOfferTimeKey);
    prefs.save();
    DialogManager::Show(Daily::kName);
}

}  // namespace

// The slot opens in two cases: on the first run, when neither a date nor a count is stored, and
// when the stored date lies at least one day back. Otherwise the check may show the reminder
// instead, so the two dialogs never open from the same call.
void Daily::isdadly() {
    engine::Preferences& prefs = connect::prefs();
    const std::string now = engine::culture::shortDate(today());
    bool first = false;
    const std::optional<engine::DateTime> stored = storedDay();
    if (!stored) {
        prefs.setString(kDateKey, now);
        first = true;
    }
    if (prefs.hasKey(kWatchedKey)) {
        // Reading the short date back drops the time of day, so whole calendar days are compared:
        // a visit shortly before midnight and one shortly after it are one day apart.
        const engine::DateTime day = *engine::culture::parseDateTime(now, today());
        // A count without a readable date gives 0 days: the date was written above, and the slot
        // waits for the next day. A clock set back gives a negative number and changes nothing.
        const double days = stored ? day.daysSince(*stored) : 0;
        if (static_cast<int>(days) >= 1) {
            prefs.setString(kDateKey, now);
            prefs.setInt(kWatchedKey, 0);
            showSlot();
            return;
        }
    } else {
        prefs.setInt(kWatchedKey, 0);
        if (first) {
            showSlot();
            return;
        }
    }
    // Shown once, when the finished count equals the number of levels of the language; the NOWFIN
    // key then blocks it for later checks.
    if (prefs.getInt(ShareClass::FINISHNUM(), 0) == ShareClass::language_MaxGuan() &&
        !prefs.hasKey(ShareClass::NOWFIN())) {
        DialogManager::Show(kReminderName);
        prefs.setInt(ShareClass::NOWFIN(), 1);
    }
    prefs.save();
}

int Daily::gailv() {
    return NewCelue::DailySpinPrize(dice());
}

// Draws again until the digit differs, which leaves the other nine equally likely. With an n
// outside 0 to 9 the first draw is taken.
int Daily::randif(int n) {
    for (;;) {
        const int digit = dice().range(0, 10);
        if (digit != n) return digit;
    }
}

void Daily::onEnable() {
    connect::setLabel(dailyTitle, connect::text("Daily Bonus", "DAILY BONUS"));
    connect::setLabel(Spin, connect::text("Spin", "Spin"));
}

// Timeline from the click: the reels stop after 2.75, 3.25 and 3.75 seconds, the coins are timed
// for 4 and the dialog closes at 5.5. Changing the reel steps means checking kCoinDelay and
// kCloseAfter too.
void Daily::spin() {
    connect::playSound(frame::kClickSound);
    const int p = gailv();
    payout_ = p;
    engine::log::info("Daily: " + std::to_string(p));
    // Hundreds, tens and ones go to reels 0, 1 and 2: 345 rolls to 3, 4, 5 and 45 to 0, 4, 5. The
    // split presumes a payout below 1000.
    startRoutine(zhunandong(0, p / 100));
    startRoutine(zhunandong(1, p % 100 / 10));
    startRoutine(zhunandong(2, p % 10));
    // Without a counter on screen the payout is still credited, just with no coins flying.
    scjinbi* counter = scjinbi::single.get();
    if (counter)
        counter->addcoin(p, &object(), kCoinDelay);
    else
        scjinbi::credit(p);
    // One spin per showing: the button stays off until the dialog closes.
    if (engine::Button* button = spinbtn.get()) button->setInteractable(false);
    invoke(kCloseKey, kCloseAfter, [this] {
        // Only the dialog that is still showing closes itself: another one may be current now.
        if (DialogManager::CurrentDialog() == this) guan();
    });
    dailyjibi::dong();
    if (engine::Object* close = guanbtn.get()) close->setActive(false);
}

void Daily::guan() {
    connect::playSound(frame::kClickSound);
    Close();
}

void Daily::BeforClose() {
    // Closed before its time (the back key, or any other way): the automatic close must not
    // fire later on whatever is current then.
    cancelInvoke(kCloseKey);
    Dialog::BeforClose();
}

// Rolls reel n until it shows num. Two cells do all the work: both slide down one pitch, then jump
// back up with the digits moved along, so the strip seems endless.
engine::Routine Daily::zhunandong(int n, int num) {
    const auto at = [this](int i) { return btn[static_cast<std::size_t>(i)].get(); };
    const auto show = [this](int i, int digit) {
        connect::setLabel(text[static_cast<std::size_t>(i)], std::to_string(digit));
    };
    const float x = kReelPitch * static_cast<float>(n) - kReelPitch;
    // Not 0, because the recipe starts the cells on 0 and the first step should show a change.
    int z = randif(0);
    show(n + 3, z);
    // Number of steps: 20, 25 and 30, so the reels stop from left to right.
    const int d = 20 + 5 * n;
    float t = 0.1f;
    engine::Tweens& tweens = connect::tweens();
    for (int i = 0;;) {
        engine::RectTransform* shown = at(n);
        engine::RectTransform* next = at(n + 3);
        if (!shown || !next) co_return;
        engine::tweenLocalMoveY(tweens, shown->object(), -kReelPitch, t)
            .setEase(engine::Ease::Linear);
        engine::tweenLocalMoveY(tweens, next->object(), 0, t).setEase(engine::Ease::Linear);
        co_await engine::seconds(t);
        // The last step returns before the reset: the upper cell now stands in the window with num
        // on it, and the lower one is out of sight.
        if (++i == d) co_return;
        // The cells are looked up again after the wait, since they may have been destroyed in the
        // meantime.
        if ((shown = at(n)) == nullptr || (next = at(n + 3)) == nullptr) co_return;
        // The visible cell takes over the digit that has just arrived in the middle, so the jump
        // back cannot be seen.
        shown->object().setLocalPosition({x, 0, 0});
        next->object().setLocalPosition({x, kReelPitch, 0});
        show(n, z);
        // The last five steps slow down, from 0.15 to 0.35 seconds. For reel 0 that is 15 steps of
        // 0.1 plus 1.25 seconds.
        if (i > d - 6) t += 0.05f;
        // The final digit is set one step before the end, so that it rolls in like the others.
        // Before that, a digit never follows itself.
        z = i == d - 1 ? num : randif(z);
        show(n + 3, z);
    }
}

// --- the decorative coins

void dailyjibi::start() {
    jinbi.emplace_back(this);
    startRoutine(idle(), "idle");
}

// Also drops handles that have gone dead, so the static list does not grow from one showing to the
// next.
void dailyjibi::onDestroy() {
    std::erase_if(jinbi,
                  [this](const engine::Handle<dailyjibi>& h) { return !h || h.get() == this; });
}

void dailyjibi::dong() {
    // Walks over a copy, so a change to the list during the loop cannot disturb it.
    for (const engine::Handle<dailyjibi>& handle : std::vector(jinbi))
        if (dailyjibi* coin = handle.get()) {
            coin->td();
            coin->stopRoutine("idle");
            coin->td();
        }
}

// A coin in an inactive hierarchy is passed over.
void dailyjibi::td() {
    if (object().activeInHierarchy()) startRoutine(jump());
}

engine::Routine dailyjibi::idle() {
    // With an infinite length the loop never ends by itself; dong() stops it by the routine's
    // name.
    return hops({.highest = 180,
                 .per = 10,
                 .spin = 400,
                 .rest = 1,
                 .lasts = std::numeric_limits<float>::infinity()});
}

engine::Routine dailyjibi::jump() {
    return hops({.highest = 230, .per = 20, .spin = 2000, .rest = 2, .lasts = 4});
}

// In idle, a draw of 160 gives s = 0.02 * 16 = 0.32: the coin turns -400 * 0.32 = -128 degrees
// over 0.64 seconds, rises for 0.32 and falls for 0.32. The division is whole, so 158 counts as
// 15.
engine::Routine dailyjibi::hops(Hops h) {
    engine::Tweens& tweens = connect::tweens();
    // c adds up the short pauses and the time after each rise, but not the rise itself, so a run
    // takes longer than lasts.
    for (float c = 0; c < h.lasts;) {
        // An odd draw is a short pause instead of a hop.
        const int r = engine::Engine::currentRandom().range(150, h.highest);
        if (r % 2 != 0) {
            c += 0.1f;
            co_await engine::seconds(0.1f);
            continue;
        }
        const float s = 0.02f * static_cast<float>(r / h.per);
        engine::tweenLocalRotate(tweens, object(), -h.spin * s, 2 * s,
                                 engine::RotateMode::WorldAxisAdd)
            .setEase(engine::Ease::Linear);
        engine::tweenLocalMoveY(tweens, object(), static_cast<float>(r), s)
            .setEase(engine::Ease::Linear);
        co_await engine::seconds(s);
        engine::tweenLocalMoveY(tweens, object(), 80, s).setEase(engine::Ease::Linear);
        // With a rest of 1 the next draw comes on landing; with 2 the coin also lies still for as
        // long as it fell.
        co_await engine::seconds(h.rest * s);
        c += h.rest * s;
    }
}

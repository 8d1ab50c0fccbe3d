/*
 * Runs a timed sale offer on its button. Enabling the component asks Salesflag whether an offer is
 * open; that call also fills time, which the countdown routine parses, so it has to come first.
 * The start is kept in the preferences as a day, which spaces the offers, and as a moment, which
 * measures the ten minutes, so an offer keeps running down while the button is away. The static
 * Spflag carries a tap over to later instances and stops the pulsing.
 */
#include "services/special_panl.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "services/flurry_manager.h"
#include "services/quendle_in_apps_integration.h"
#include "services/sales.h"
#include "services/stored_dates.h"

void SpecialPanl::onEnable() {
    if (!Salesflag()) {
        object().setActive(false);
        return;
    }
    startRoutine(countdown(), "countdown");
}

void SpecialPanl::startOffer() {
    Sales::random();
    engine::Preferences& prefs = engine::Engine::current()->prefs();
    const engine::DateTime now = services::now();
    time = services::momentText(now);
    prefs.setString(kDateKey, engine::culture::shortDate(now));
    prefs.setString(kTimeKey, time);
    prefs.save();
}

bool SpecialPanl::Salesflag() {
    const std::optional<engine::DateTime> day = services::storedDate(kDateKey);
    const std::optional<engine::DateTime> start = services::storedDate(kTimeKey);
    // Both dates are needed; if either is absent or unreadable, a fresh offer replaces the pair.
    if (!day || !start) {
        startOffer();
        return true;
    }
    time = engine::Engine::current()->prefs().getString(kTimeKey);
    const engine::DateTime now = services::now();
    // An offer begun on Monday at 10:00 is open at 10:05, closed from just after 10:10 and through
    // Tuesday, and replaced by a new one on Wednesday, two calendar days on.
    if (services::wholeDays(now, *day) <= 1)
        return now.daysSince(*start) * 86400.0 <= kOfferSeconds;
    startOffer();
    return true;
}

void SpecialPanl::Salesbtn() {
    QuendleInAppsIntegration::specialstr = "[SpecialOff]specialbuysuccess";
    FlurryManager::LogEvent("[SpecialOff]special");
    FlurryManager::LogEvent("[SpecialSale]Total");
    services::click();
    Spflag = true;
    if (Dialog* dialog = DialogManager::Show(Sales::Name()))
        if (Sales* sale = dialog->object().getComponent<Sales>()) sale->setEnabled(true);
}

engine::Routine SpecialPanl::countdown() {
    const std::optional<engine::DateTime> start = engine::culture::parseDateTime(time);
    if (!start) {
        object().setActive(false);
        co_return;
    }
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    for (;;) {
        const auto secs =
            static_cast<long long>(std::floor(services::now().daysSince(*start) * 86400.0));
        // A start later than the present, as after the clock was set back, ends the display
        // instead of showing more than ten minutes.
        if (secs < 0) {
            object().setActive(false);
            co_return;
        }
        // After 125 seconds 475 remain, shown as 07:55.
        const long long n = kOfferSeconds - secs;
        if (engine::Text* label = timeText.get())
            label->setText(engine::culture::format("{0:00}:{1:00}", static_cast<int>(n / 60),
                                                   static_cast<int>(n % 60)));
        engine::Object* pulse = Imagetran.get();
        // Either branch takes about one second, which sets the pace of the label.
        if (!Spflag) {
            if (pulse) engine::tweenScale(tweens, *pulse, vec, 0.5f);
            co_await engine::seconds(0.5f);
            // Fetched again because the object may have gone during the wait.
            if ((pulse = Imagetran.get()))
                engine::tweenScale(tweens, *pulse, {vec1.x, vec1.y, 1}, 0.5f);
            co_await engine::seconds(0.5f);
        } else {
            if (pulse) engine::tweenScale(tweens, *pulse, 1.f, 0.5f);
            co_await engine::seconds(1.f);
        }
        // Checked after the wait, so 00:00 stays visible for a second before the button hides.
        if (n <= 0) {
            object().setActive(false);
            co_return;
        }
    }
}

/*
 * Moves the stored day index forward on a new calendar day, opens the sign-in dialog and pays that
 * day's hints when the button is pressed. rewardf sets the static n before the dialog is shown,
 * and onEnable, sign and Sn all use it as their array index.
 */
#include "services/dailyreward.h"

#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/shared_panels.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"
#include "services/stored_dates.h"

namespace {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

template <class T>
void show(const engine::Handle<T>& handle, bool on) {
    if (T* o = handle.get()) o->setActive(on);
}

}  // namespace

std::string Dailyreward::Name() {
    return frame::sharedPanelName("Daily");
}

void Dailyreward::rewardf() {
    const engine::DateTime today = services::now();
    const std::optional<engine::DateTime> last = services::storedDate(kDateKey);
    if (!last) {
        n = 0;
    } else {
        n = prefs().getInt(kDayKey, 0);
        // A gap of one day turns index 2 into 3 and index 6 into (6 + 1) % 7 = 0; a gap of 2 or -1
        // gives 0.
        const int days = services::wholeDays(today, *last);
        if (days == 0) return;
        // A missed day, or a clock set back, starts again at day 1.
        n = days == 1 ? (n + 1) % kDays : 0;
        // A negative stored index would survive the remainder and later be used as a subscript.
        if (n < 0) n = 0;
    }
    // Stored before the dialog shows, so the day is used up even if the player never signs.
    prefs().setInt(kDayKey, n);
    prefs().setString(kDateKey, engine::culture::shortDate(today));
    prefs().save();
    DialogManager::Show(Name());
}

void Dailyreward::onEnable() {
    if (filled_) return;
    filled_ = true;
    for (int i = 0; i < kDays; ++i) {
        const auto d = static_cast<std::size_t>(i);
        if (engine::Text* label = ctext[d].get()) label->setText("x " + std::to_string(num[d]));
        if (i < n) {
            show(ze[d], true);
            show(tian[d], false);
        }
    }
    if (engine::Image* mark = now[static_cast<std::size_t>(n)].get()) mark->setSprite(image[1]);
}

void Dailyreward::markSigned() {
    if (engine::Image* mark = now[static_cast<std::size_t>(n)].get()) mark->setSprite(image[0]);
}

void Dailyreward::sign() {
    // Disabled first, so a second press during the one-second wait cannot pay again.
    if (engine::Button* button = signbtn.get()) button->setInteractable(false);
    const auto d = static_cast<std::size_t>(n);
    markSigned();
    show(ze[d], true);
    show(tian[d], false);
    jinbi::addcoin(num[d]);
    FlurryManager::LogEvent("[Dailyreward]sign");
    startRoutine(Sn(), "Sn");
}

engine::Routine Dailyreward::Sn() {
    markSigned();
    co_await engine::seconds(1.f);
    Close();
}

/*
 * Decides whether the rating prompt appears at a level and runs its buttons. isRate picks a mode
 * from the server configuration by level and region and leaves it in n; a positive mode opens the
 * dialog. onEnable then fills the dialog by that mode and stores the level, which keeps isRate
 * from asking again at that level or below. ratebtn ends through guanbtn, so both buttons close
 * the dialog.
 */
#include "services/rate.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/language/sp_language_service.h"
#include "frame/state/share_class.h"
#include "frame/state/shared_keys.h"
#include "services/new_celue.h"
#include "services/scjinbi.h"
#include "services/stored_dates.h"

namespace {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

// The entry's mode at level index g; none when the entry does not name the level, and 0 when it
// names it without a mode at that position.
std::optional<int> entryMode(const std::vector<Server::Data::TypeArr>& entries, std::size_t entry,
                             int g) {
    if (entry >= entries.size()) return std::nullopt;
    const Server::Data::TypeArr& e = entries[entry];
    // The lists count levels one higher than g, and Type is read at the level number itself: g 4
    // looks for 5 in Level and takes Type[5], the sixth element.
    const int level = g + 1;
    if (std::find(e.Level.begin(), e.Level.end(), level) == e.Level.end()) return std::nullopt;
    if (level < 0 || static_cast<std::size_t>(level) >= e.Type.size()) return 0;
    return e.Type[static_cast<std::size_t>(level)];
}

std::string text(const char* key, const char* fallback) {
    return Language::sp_LanguageService::Instance().GetStringByKey(key, fallback);
}

}  // namespace

int Rate::modeFor(int g, const std::string& region) {
    if (!NewCelue::single) return 0;
    const auto& entries = NewCelue::single->config.Strategies.Review.TypeArr;
    const bool normal = NewCelue::RegionMatches(NewCelue::NormalCountryList(), region);
    const bool ratePay = NewCelue::RegionMatches(NewCelue::RatePayCountryList(), region);
    // No mode differs from mode 0: if entry 1 names the level without a mode, its 0 replaces a 2
    // from entry 0; if it does not name the level, the 2 stands.
    std::optional<int> mode;
    if (normal) mode = entryMode(entries, 0, g);
    // A region in both lists takes the second entry's mode where that entry names the level.
    if (ratePay)
        if (std::optional<int> second = entryMode(entries, 1, g)) mode = second;
    if (!normal && !ratePay) mode = entryMode(entries, 2, g);
    return mode.value_or(0);
}

void Rate::isRate() {
    // Cleared first, so an early return leaves no mode from an earlier call.
    n = 0;
    if (prefs().getInt(frame::keys::Rated, 0) == 1) return;
    const int g = ShareClass::guan;
    // With 20 stored, levels up to 20 return here and 21 goes on.
    if (prefs().getInt(kLevelKey, 0) >= g) return;
    n = modeFor(g, ShareClass::SimRegionStr);
    if (n > 0) DialogManager::Show(kName, kShowDelay);
}

void Rate::onEnable() {
    if (engine::Text* t = rateTitle.get()) t->setText(text("Rate us", "Rate us"));
    if (engine::Text* t = LatterText.get()) t->setText(text("Later", "Later"));
    if (engine::Text* t = RateText.get()) t->setText(text("Rate", "Rate"));
    prefs().setInt(kLevelKey, ShareClass::guan);
    if (engine::Object* logo = applogo.get()) logo->setActive(false);
    if (engine::Object* stars = star.get()) stars->setActive(n == 2);
    engine::Text* content = contenttext.get();
    if (!content) return;
    if (n == 2) {
        content->setText(
            text("Ratetext1", "Give us a five-star review,\nand you will get 200 coins."));
        engine::RectTransform::of(content->object()).setAnchoredPosition({0, -29});
    } else {
        content->setText(text("Ratetext0", "Your rate helps us to improve\nour game !"));
        engine::RectTransform::of(content->object()).setAnchoredPosition({0, 29});
    }
}

// rate() comes first in the condition, so it is called in each mode; n == 2 decides only about the
// coins.
void Rate::ratebtn() {
    // Only a rating this app opened earns the coins.
    if (ShareClass::rate() && n == 2) scjinbi::credit(kFiveStarCoins);
    guanbtn();
}

void Rate::guanbtn() {
    services::click();
    Close();
}

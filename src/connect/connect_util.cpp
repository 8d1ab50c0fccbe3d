/*
 * Gives the Connect components one short way to the current engine's preferences, tweens and
 * clock, and to the shared sound, text and mask objects. A missing sound player, label or mask is
 * passed over quietly, but the preferences, tweens and time functions use the current engine
 * unchecked and so need one to exist.
 */
#include "connect/connect_util.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/ui/text.h"
#include "frame/language/sp_language_service.h"
#include "frame/sound/play_sound.h"
#include "frame/state/share_class.h"

namespace connect {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void playSound(int clip) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(clip);
}

std::string text(std::string_view key, std::string_view fallback) {
    return Language::sp_LanguageService::Instance().GetStringByKey(key, fallback);
}

void setLabel(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->setText(value);
}

// A mask that is active itself but sits under an inactive parent counts as not shown.
bool maskShown() {
    const engine::Object* mask = ShareClass::zhepanl.get();
    return mask && mask->activeInHierarchy();
}

std::optional<double> secondsSinceStored(std::string_view key) {
    engine::Preferences& store = prefs();
    const std::string name(key);
    if (!store.hasKey(name)) return std::nullopt;
    const std::string stored = store.getString(name);
    const auto at = engine::culture::parseDateTime(stored);
    if (!at) {
        engine::log::warning("Connect: the stored " + name + " \"" + stored +
                             "\" is no date; taken as absent");
        return std::nullopt;
    }
    // The clock difference comes in days with a fraction, so half a day becomes 43200 seconds.
    return engine::Engine::current()->world().clock().nowLocal().daysSince(*at) * 86400.0;
}

std::string nowText() {
    return engine::culture::formatDateTime(engine::Engine::current()->world().clock().nowLocal(),
                                           "yyyy-MM-dd HH:mm:ss");
}

double daysSinceInstall() {
    // 129600 stored seconds give 1.5 days. A missing date looks the same as an install just now.
    return secondsSinceStored("installDate").value_or(0) / 86400.0;
}

}  // namespace connect

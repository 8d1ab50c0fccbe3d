/*
 * Loads the Search settings at start and writes each change back to the preferences. Both ways of
 * choosing the start language, stored or from the device, end in the CurrentPuzzleLanguage setter,
 * so the text service, the stored value and the listeners are brought into line in one place.
 * Without a running engine the defaults stay and nothing is stored.
 */
#include "search/model/user_setting_model.h"

#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/language/language_service_sea.h"
#include "frame/state/device_link.h"
#include "frame/state/keepsake_plus.h"

namespace {

constexpr const char* kPuzzleLanguageKey = "puzzle_language";
constexpr const char* kSoundKey = "sound";
// Set by the import of the earlier edition's best times; its players keep English unless they
// chose otherwise there.
constexpr const char* kTransferGameDataKey = "transferGameData";

// The device service is asked first, then the engine's settings; an empty result falls through to
// English in fromSystemLanguage.
std::string systemLanguage() {
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        return device->system().systemLanguage();
    if (engine::Engine* e = engine::Engine::current()) return e->settings().device.systemLanguage;
    return {};
}

PuzzleLanguage fromSystemLanguage(const std::string& language) {
    if (language == "French") return PuzzleLanguage::French;
    if (language == "German") return PuzzleLanguage::German;
    if (language == "Portuguese") return PuzzleLanguage::Portuguesa;
    if (language == "Spanish") return PuzzleLanguage::Spain;
    return PuzzleLanguage::English;
}

}  // namespace

UserSettingModel* UserSettingModel::Init() {
    engine::Engine* e = engine::Engine::current();
    if (!e) {
        engine::log::error(
            "UserSettingModel: no running engine, the Search settings stay at their "
            "defaults");
        return this;
    }
    _soundOn = KeepsakePlus::GetBool(kSoundKey, true);
    SearchLanguageInit();
    return this;
}

void UserSettingModel::SearchLanguageInit() {
    engine::Engine* e = engine::Engine::current();
    if (!e) return;
    engine::Preferences& prefs = e->prefs();
    // An imported player may have no stored language yet; getInt then gives 0, which is English.
    if (prefs.hasKey(kPuzzleLanguageKey) || KeepsakePlus::GetBool(kTransferGameDataKey, false)) {
        int stored = prefs.getInt(kPuzzleLanguageKey, 0);
        // Checked before the cast, so a value outside the enum's range never reaches the text
        // service.
        if (stored < 0 || stored > static_cast<int>(PuzzleLanguage::Portuguesa)) {
            engine::log::warning("UserSettingModel: stored puzzle_language " +
                                 std::to_string(stored) + " is no Search language; using English");
            stored = 0;
        }
        // Korean has no packs of its own.
        if (stored == static_cast<int>(PuzzleLanguage::Korean)) stored = 0;
        // The setter also writes the value, so a corrected one replaces the bad one in the
        // preferences.
        CurrentPuzzleLanguage(static_cast<PuzzleLanguage>(stored));
    } else {
        CurrentPuzzleLanguage(fromSystemLanguage(systemLanguage()));
    }
}

void UserSettingModel::CurrentPuzzleLanguage(PuzzleLanguage value) {
    _currentPuzzleLanguage = value;
    // The service is switched before the event is raised, because listening labels re-read their
    // text from it at once.
    Language::LanguageService_Sea::Instance().Language(
        Language::LanguageInfo_Sea(LoadingPageLanguageManager::getCurrentLanguage(value)));
    if (engine::Engine* e = engine::Engine::current())
        e->prefs().setInt(kPuzzleLanguageKey, static_cast<int>(value));
    if (LanguageChange.hasSubscribers()) LanguageChange.raise();
}

void UserSettingModel::SoundOn(bool value) {
    _soundOn = value;
    if (engine::Engine::current()) KeepsakePlus::SetBool(kSoundKey, value);
}

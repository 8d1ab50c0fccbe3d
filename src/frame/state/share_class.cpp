/*
 * Keeps the per-language tables, looks up the current language's row in them, and runs the rate,
 * mail and privacy actions that screens share. The setter checks an index, stores it and switches
 * the text service before it raises changeEvent, so a listener that asks for a key already gets
 * the new row. The key getters go through keyOf, which logs and returns an empty string for a bad
 * index, while the two number getters fall back without a log. The three actions set isSuccessAd
 * before they try to leave the app.
 */
#include "frame/state/share_class.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/language/sp_language_service.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/device_link.h"
#include "frame/state/shared_keys.h"
#include "frame/util/rt_util.h"

// Row order is shared by every table here: index 4 gives "Spain", "SpainFinishWord", 935 and 46. A
// new language needs a row at the same place in each, because a list that is too short still
// compiles and leaves empty entries at its end.
const ShareClass::LanguageTable ShareClass::languestr{
    "English", "German",     "French",   "Italy",   "Spain",   "Holland",
    "Denmark", "Portuguesa", "Polish",   "Svenska", "Hungary", "Czech",
    "Norge",   "Finland",    "Japanese", "Russian", "Thailand"};
const ShareClass::LanguageTable ShareClass::FinishWarr{
    "EnglishFinishWord", "GermanFinishWord",  "FrenchFinishWord",   "ItalyFinishWord",
    "SpainFinishWord",   "HollandFinishWord", "DenmarkFinishWord",  "PortuguesaFinishWord",
    "PolishFinishWord",  "SvenskaFinishWord", "HungrayFinishWord",  "CzechFinishWord",
    "NorgeFinishWord",   "FinlandFinishWord", "JapaneseFinishWord", "RussianFinishWord",
    "ThailandFinishWord"};
// Row 0 has no language prefix here or in EwkeyNumArr, so these keys cannot be built from
// languestr.
const ShareClass::LanguageTable ShareClass::EwkeyArr{
    "Ewkey",        "GermanEwkey",  "FrenchEwkey",     "ItalyEwkey",   "SpainEwkey",
    "HollandEwkey", "DenmarkEwkey", "PortuguesaEwkey", "PolishEwkey",  "SvenskaEwkey",
    "HungrayEwkey", "CzechEwkey",   "NorgeEwkey",      "FinlandEwkey", "JapaneseEwkey",
    "RussianEwkey", "ThailandEwkey"};
const ShareClass::LanguageTable ShareClass::EwkeyNumArr{
    "EwkeyNum",        "GermanEwkeyNum",  "FrenchEwkeyNum",   "ItalyEwkeyNum",
    "SpainEwkeyNum",   "HollandEwkeyNum", "DenmarkEwkeyNum",  "PortuguesaEwkeyNum",
    "PolishEwkeyNum",  "SvenskaEwkeyNum", "HungrayEwkeyNum",  "CzechEwkeyNum",
    "NorgeEwkeyNum",   "FinlandEwkeyNum", "JapaneseEwkeyNum", "RussianEwkeyNum",
    "ThailandEwkeyNum"};
const ShareClass::LanguageTable ShareClass::FinishnumArr{
    "Englishfinishnum", "Germanfinishnum",  "Frenchfinishnum",   "Italyfinishnum",
    "Spainfinishnum",   "Hollandfinishnum", "Denmarkfinishnum",  "Portuguesafinishnum",
    "Polishfinishnum",  "Svenskafinishnum", "Hungrayfinishnum",  "Czechfinishnum",
    "Norgefinishnum",   "Finlandfinishnum", "Japanesefinishnum", "Russianfinishnum",
    "Thailandfinishnum"};
// The case differs between rows ("EnglishnowL", "GermanNowL"). The text is a preferences key, so
// evening it out would lose the values already stored.
const ShareClass::LanguageTable ShareClass::NowlArr{
    "EnglishnowL", "GermanNowL",     "FrenchnowL",   "ItalyNowL",   "SpainNowL",   "HollandNowL",
    "DenmarkNowL", "PortuguesaNowL", "PolishNowL",   "SvenskaNowL", "HungrayNowL", "CzechNowL",
    "NorgeNowL",   "FinlandNowL",    "JapaneseNowL", "RussianNowL", "ThailandNowL"};
const ShareClass::LanguageTable ShareClass::FinishitishiArr{
    "Englishfinishti", "Germanfinishti",  "Frenchfinishti",   "Italyfinishti",
    "Spainfinishti",   "Hollandfinishti", "Denmarkfinishti",  "Portuguesafinishti",
    "Polishfinishti",  "Svenskafinishti", "Hungrayfinishti",  "Czechfinishti",
    "Norgefinishti",   "Finlandfinishti", "Japanesefinishti", "Russianfinishti",
    "Thailandfinishti"};
const std::array<int, ShareClass::kLanguageCount> ShareClass::language_MaxGuanArr{
    2915, 1475, 1235, 995, 935, 995, 995, 995, 875, 935, 995, 995, 935, 935, 1325, 485, 635};
const std::array<int, ShareClass::kLanguageCount> ShareClass::PacknumArr{
    99, 64, 56, 48, 46, 48, 48, 48, 44, 46, 48, 48, 46, 46, 59, 31, 36};

namespace {

// Tested while the index is still signed; a negative one cast to size_t would become a huge
// subscript.
bool inRange(int index) {
    return index >= 0 && index < ShareClass::kLanguageCount;
}

// The name serves the log line only. The check is repeated on each read because languenow is a
// public static that can be written without the setter.
std::string keyOf(const ShareClass::LanguageTable& table, const char* name) {
    if (!inRange(ShareClass::languenow)) {
        engine::log::error(std::string("ShareClass.") + name + ": no language row " +
                           std::to_string(ShareClass::languenow));
        return {};
    }
    return std::string(table[static_cast<std::size_t>(ShareClass::languenow)]);
}

}  // namespace

// A refused index leaves the old language in force and raises nothing. Setting the current index
// again is not filtered out: the service is switched and the listeners are told once more.
void ShareClass::languageNow(int value) {
    if (!inRange(value)) {
        engine::log::error("ShareClass.languageNow: no language row " + std::to_string(value));
        return;
    }
    languenow = value;
    Language::sp_LanguageService::Instance().Language(
        Language::sp_LanguageInfo(std::string(languestr[static_cast<std::size_t>(value)])));
    if (changeEvent.hasSubscribers()) changeEvent.raise();
}

std::string ShareClass::FinishWord() {
    return keyOf(FinishWarr, "FinishWord");
}
std::string ShareClass::EWKEY() {
    return keyOf(EwkeyArr, "EWKEY");
}
std::string ShareClass::EWKEYNUM() {
    return keyOf(EwkeyNumArr, "EWKEYNUM");
}
std::string ShareClass::FINISHNUM() {
    return keyOf(FinishnumArr, "FINISHNUM");
}
std::string ShareClass::NOWL() {
    return keyOf(NowlArr, "NOWL");
}
std::string ShareClass::NOWFIN() {
    return keyOf(FinishitishiArr, "NOWFIN");
}

// The fallbacks here and in Packnum equal row 15, the smallest value in each table.
int ShareClass::language_MaxGuan() {
    return inRange(languenow) ? language_MaxGuanArr[static_cast<std::size_t>(languenow)] : 485;
}

int ShareClass::Packnum() {
    return inRange(languenow) ? PacknumArr[static_cast<std::size_t>(languenow)] : 31;
}

// Both stored states, 1 and 2, count as removed. Without a running engine the answer is false.
bool ShareClass::IsRemoveAD() {
    engine::Engine* e = engine::Engine::current();
    return e && e->prefs().getInt(frame::keys::RemoveAds, 0) > 0;
}

// The flag goes up before the attempt and stays up even when doRate returns false.
bool ShareClass::rate() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    isSuccessAd = true;
    return RtUtil::doRate();
}

void ShareClass::Email() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    isSuccessAd = true;
    RtUtil::mailUs();
}

void ShareClass::Policy() {
    isSuccessAd = true;
    const std::string url = RtUtil::privacyPolicyAddress();
    if (engine::AndroidRuntime* android = frame::DeviceLink::android())
        android->openUrl(url);
    else
        engine::log::info("No link handler opens " + url);
}

/*
 * Ties the names in the server's JSON to the fields of the configuration structures and picks the
 * popup text for the device's language. Each structure has its own mapJson, and the nesting
 * follows from the field types: ConfigRoot leads to Strategies, that to Update, and so on down to
 * single values. The language lookup works on the filled structures and falls back to the US text.
 */
#include "services/server_data.h"

#include <utility>

#include "engine/engine.h"
#include "frame/state/device_link.h"

namespace Server::Data {
namespace {

// Shared by Title, Content and Button, which hold the same set of languages, so a new language is
// added here once and also in the table of valueFor.
void mapTexts(engine::json::Fields& f, LanguageTexts& v) {
    f("US", v.US)("DE", v.DE)("FR", v.FR)("IT", v.IT)("ES", v.ES)("DK", v.DK)("NL", v.NL);
    f("PT", v.PT)("PL", v.PL)("SE", v.SE)("HU", v.HU)("CZ", v.CZ)("NO", v.NO)("FI", v.FI);
    f("RU", v.RU)("JP", v.JP)("TH", v.TH);
}

// Asks the linked device first and the engine's settings second. With neither present the name is
// empty, matches no table entry and leads to the US text.
std::string systemLanguage() {
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        return device->system().systemLanguage();
    if (engine::Engine* engine = engine::Engine::current())
        return engine->settings().device.systemLanguage;
    return {};
}

}  // namespace

// Compares full English names exactly, so "German" gives DE, while "german", "English" or an
// unlisted language gives US. A listed language returns its own text even when that is empty. The
// reference points into this object and must not outlive it.
const std::string& LanguageTexts::valueFor(std::string_view language) const {
    static const std::pair<std::string_view, std::string LanguageTexts::*> kTable[] = {
        {"Czech", &LanguageTexts::CZ},     {"Danish", &LanguageTexts::DK},
        {"Dutch", &LanguageTexts::NL},     {"Finnish", &LanguageTexts::FI},
        {"French", &LanguageTexts::FR},    {"German", &LanguageTexts::DE},
        {"Hungarian", &LanguageTexts::HU}, {"Italian", &LanguageTexts::IT},
        {"Japanese", &LanguageTexts::JP},  {"Norwegian", &LanguageTexts::NO},
        {"Polish", &LanguageTexts::PL},    {"Portuguese", &LanguageTexts::PT},
        {"Russian", &LanguageTexts::RU},   {"Spanish", &LanguageTexts::ES},
        {"Swedish", &LanguageTexts::SE},   {"Thai", &LanguageTexts::TH},
    };
    for (const auto& [name, member] : kTable)
        if (name == language) return this->*member;
    return US;
}

const std::string& LanguageTexts::GetSystemLanguageValue() const {
    return valueFor(systemLanguage());
}

// The quoted names are the document's keys and must match it letter for letter; the configuration
// check looks up the same ones.
void mapJson(engine::json::Fields& f, FullScreenADS& v) {
    f("LevelRange", v.LevelRange)("Show_Frequency", v.Show_Frequency);
}

void mapJson(engine::json::Fields& f, Video& v) {
    f("PayCountry", v.PayCountry)("Pay_TimesPerDay", v.Pay_TimesPerDay);
    f("NoPay_TimesPerDay", v.NoPay_TimesPerDay);
}

void mapJson(engine::json::Fields& f, SpecialOffer& v) {
    f("TimeLimitation", v.TimeLimitation)("Levels", v.Levels)("Days", v.Days);
}

void mapJson(engine::json::Fields& f, TypeArr& v) {
    f("Country", v.Country)("Level", v.Level)("Type", v.Type);
}

void mapJson(engine::json::Fields& f, Review& v) {
    f("TypeArr", v.TypeArr);
}

void mapJson(engine::json::Fields& f, DailySpin& v) {
    f("Coins", v.Coins)("Prob", v.Prob);
}

void mapJson(engine::json::Fields& f, Title& v) {
    mapTexts(f, v);
}

void mapJson(engine::json::Fields& f, Content& v) {
    mapTexts(f, v);
}

void mapJson(engine::json::Fields& f, Button& v) {
    mapTexts(f, v);
}

// Each part is a structure of its own and is mapped by the overload for its type.
void mapJson(engine::json::Fields& f, Popup& v) {
    f("Title", v.Title)("Content", v.Content)("Button", v.Button);
}

void mapJson(engine::json::Fields& f, Type& v) {
    f("RemindTimes", v.RemindTimes)("RemindVersion", v.RemindVersion);
}

void mapJson(engine::json::Fields& f, Update& v) {
    f("Popup", v.Popup)("Type", v.Type)("NewAppID", v.NewAppID);
}

// A member mapped here needs a matching line in checkStrategies, or its value is used without a
// range check.
void mapJson(engine::json::Fields& f, Strategies& v) {
    f("InitialCoins", v.InitialCoins)("HintPrice", v.HintPrice)("Package_reward", v.Package_reward);
    f("RemoveADS_Level", v.RemoveADS_Level)("FullScreenADS", v.FullScreenADS);
    f("BonusWord", v.BonusWord)("Video", v.Video)("SpecialOffer", v.SpecialOffer);
    f("SpecialWordcoins", v.SpecialWordcoins)("Review", v.Review)("DailySpin", v.DailySpin);
    f("Update", v.Update);
}

void mapJson(engine::json::Fields& f, ConfigRoot& v) {
    f("Strategies", v.Strategies);
}

}  // namespace Server::Data

#pragma once
// The server strategy document as plain types, mapped member by member from its JSON: the Connect
// economy and the live features of the non-Cross games. Keys are the member names, spelled as the
// server writes them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace Server::Data {

// Members of the same name as their type are declared with the qualified type name, so the
// member does not change what the type name means inside the class.

struct FullScreenADS {
    int LevelRange = 0;      // the band covers level indexes below this, from the previous band
    int Show_Frequency = 0;  // an interstitial at indexes divisible by this; 0 or less = none
};

struct Video {
    std::vector<std::string> PayCountry;  // region codes in double quotes: "\"US\""
    int Pay_TimesPerDay = 0;
    int NoPay_TimesPerDay = 0;
};

struct SpecialOffer {
    std::string TimeLimitation;  // "0" sale window at given levels, "1" timed button
    std::vector<int> Levels;
    std::vector<int> Days;  // first entry 0 = always available
};

struct TypeArr {
    std::vector<std::string> Country;
    std::vector<int> Level;
    std::vector<int> Type;
};

struct Review {
    std::vector<::Server::Data::TypeArr> TypeArr;  // normal, rate-pay, every other region
};

struct DailySpin {
    std::string Coins;  // "min-max"
    int Prob = 0;       // weight in tenths
};

// One text per language, picked by the device's system language.
struct LanguageTexts {
    std::string US, DE, FR, IT, ES, DK, NL, PT, PL, SE, HU, CZ, NO, FI, RU, JP, TH;

    // By the platform's English language name ("German"); any language without its own text
    // reads the US one.
    const std::string& valueFor(std::string_view systemLanguage) const;
    // By the registered device's system language, else the settings' device profile.
    const std::string& GetSystemLanguageValue() const;
};

struct Title : LanguageTexts {};
struct Content : LanguageTexts {};
struct Button : LanguageTexts {};

struct Popup {
    ::Server::Data::Title Title;
    ::Server::Data::Content Content;
    ::Server::Data::Button Button;
};

struct Type {
    int RemindTimes = 0;        // 100 or more: the update prompt cannot be closed
    std::string RemindVersion;  // versions times ten, joined by ",": "12,13"
};

struct Update {
    ::Server::Data::Popup Popup;
    std::vector<::Server::Data::Type> Type;
    std::string NewAppID;
};

struct Strategies {
    int InitialCoins = 0;
    int HintPrice = 0;
    std::string Package_reward;  // "min-max", both included
    std::vector<int> RemoveADS_Level;
    std::vector<::Server::Data::FullScreenADS> FullScreenADS;
    int BonusWord = 0;
    ::Server::Data::Video Video;
    ::Server::Data::SpecialOffer SpecialOffer;
    int SpecialWordcoins = 0;
    ::Server::Data::Review Review;
    std::vector<::Server::Data::DailySpin> DailySpin;
    ::Server::Data::Update Update;
};

struct ConfigRoot {
    ::Server::Data::Strategies Strategies;
};

void mapJson(engine::json::Fields& f, FullScreenADS& v);
void mapJson(engine::json::Fields& f, Video& v);
void mapJson(engine::json::Fields& f, SpecialOffer& v);
void mapJson(engine::json::Fields& f, TypeArr& v);
void mapJson(engine::json::Fields& f, Review& v);
void mapJson(engine::json::Fields& f, DailySpin& v);
void mapJson(engine::json::Fields& f, Title& v);
void mapJson(engine::json::Fields& f, Content& v);
void mapJson(engine::json::Fields& f, Button& v);
void mapJson(engine::json::Fields& f, Popup& v);
void mapJson(engine::json::Fields& f, Type& v);
void mapJson(engine::json::Fields& f, Update& v);
void mapJson(engine::json::Fields& f, Strategies& v);
void mapJson(engine::json::Fields& f, ConfigRoot& v);

}  // namespace Server::Data

#pragma once
// The one language index of the Connect and Cross games, and the tables that turn it into the
// language code of the Cross keys and resources and into the folder name of the text services.

#include <string>
#include <string_view>

enum class vx_LanguageType {
    NONE = -1,
    US = 0,
    DE = 1,
    FR = 2,
    IT = 3,
    ES = 4,
    NL = 5,
    DK = 6,
    PO = 7,
    POL = 8,
    SE = 9,
    HU = 10,
    CS = 11,
    NO = 12,
    FI = 13,
    JP = 14,
    RU = 15,
    TH = 16,
};

// The Search game's own puzzle language.
enum class PuzzleLanguage {
    English = 0,
    French = 1,
    Korean = 2,
    German = 3,
    Spain = 4,
    Portuguesa = 5
};

class LanguageTypeExtensions {
public:
    // The two-letter code ("us", "de", "da", ...); "us" for every value outside 1 to 16.
    static std::string GetName(vx_LanguageType type);
};

class LoadingPageLanguageManager {
public:
    // The folder name of the language ("German", "Thailand"); "English" outside 1 to 16.
    static std::string getCurrentLanguage(vx_LanguageType type);
    // The Search folder name: Korean has no texts of its own and reads English.
    static std::string getCurrentLanguage(PuzzleLanguage language);
    // The index a first start takes from the platform's name of the system language: the
    // languages without a full first-start table entry, Japanese and Thai among them, give 0.
    static vx_LanguageType firstStartLanguage(std::string_view systemLanguage);
};

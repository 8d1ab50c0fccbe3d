/*
 * Translates language values into the strings that keys, resources and text folders use. One table
 * serves both the code and the folder name, so the two cannot drift apart, and a second table maps
 * the platform's language names to values for a first start. Unknown input ends in English on each
 * of these paths.
 */
#include "frame/state/language_type.h"

#include <array>
#include <utility>

namespace {

// The folder names mix languages and countries ("German", "Italy"), so neither column can be
// worked out from the other.
struct LanguageRow {
    std::string_view code;
    std::string_view folder;
};

// Indexed by the language value 0 to 16.
constexpr std::array<LanguageRow, 17> kLanguages{{
    {"us", "English"},
    {"de", "German"},
    {"fr", "French"},
    {"it", "Italy"},
    {"es", "Spain"},
    {"nl", "Holland"},
    {"da", "Denmark"},
    {"pt", "Portuguesa"},
    {"pl", "Polish"},
    {"se", "Svenska"},
    {"hu", "Hungary"},
    {"cs", "Czech"},
    {"no", "Norge"},
    {"fi", "Finland"},
    {"jp", "Japanese"},
    {"ru", "Russian"},
    {"th", "Thailand"},
}};

// The range test guards the array access: NONE (-1) and 17 both land on row 0, while 16 still
// reaches Thailand. The table's order must follow the enum's numbers.
const LanguageRow& row(vx_LanguageType type) {
    int index = static_cast<int>(type);
    if (index < 1 || index > 16) return kLanguages[0];
    return kLanguages[static_cast<std::size_t>(index)];
}

// Pairs names with enum values, not codes: "Danish" gives DK, which is 6, and row 6 holds the code
// "da".
constexpr std::array<std::pair<std::string_view, vx_LanguageType>, 14> kFirstStart{{
    {"Czech", vx_LanguageType::CS},
    {"Danish", vx_LanguageType::DK},
    {"Dutch", vx_LanguageType::NL},
    {"Finnish", vx_LanguageType::FI},
    {"French", vx_LanguageType::FR},
    {"German", vx_LanguageType::DE},
    {"Hungarian", vx_LanguageType::HU},
    {"Italian", vx_LanguageType::IT},
    {"Norwegian", vx_LanguageType::NO},
    {"Polish", vx_LanguageType::POL},
    {"Portuguese", vx_LanguageType::PO},
    {"Russian", vx_LanguageType::RU},
    {"Spanish", vx_LanguageType::ES},
    {"Swedish", vx_LanguageType::SE},
}};

}  // namespace

std::string LanguageTypeExtensions::GetName(vx_LanguageType type) {
    return std::string(row(type).code);
}

std::string LoadingPageLanguageManager::getCurrentLanguage(vx_LanguageType type) {
    return std::string(row(type).folder);
}

// PuzzleLanguage has its own numbering (German is 3 here, but 1 in vx_LanguageType), so a value
// must not be cast from one enum to the other. English and Korean both take the default.
std::string LoadingPageLanguageManager::getCurrentLanguage(PuzzleLanguage language) {
    switch (language) {
        case PuzzleLanguage::French: return "French";
        case PuzzleLanguage::German: return "German";
        case PuzzleLanguage::Spain: return "Spain";
        case PuzzleLanguage::Portuguesa: return "Portuguesa";
        default: return "English";
    }
}

// The comparison is exact and case-sensitive, so "german" would give US. "English" has no entry
// and reaches US through the fallback.
vx_LanguageType LoadingPageLanguageManager::firstStartLanguage(std::string_view systemLanguage) {
    for (const auto& [name, type] : kFirstStart)
        if (name == systemLanguage) return type;
    return vx_LanguageType::US;
}

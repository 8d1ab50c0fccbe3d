// The language index's codes and folder names, and the first-start choice from the system
// language.

#include "frame/state/language_type.h"

#include <gtest/gtest.h>

namespace {

// Codes and folders come from separate lookups, and neither can be derived from the enumerator: DK
// has the code da and the folder Denmark. NONE and a value past the table both fall back to us and
// English.
TEST(LanguageType, CodesAndFoldersWithTheirOutOfRangeAnswers) {
    using T = vx_LanguageType;
    struct Case {
        T type;
        const char* code;
        const char* folder;
    } cases[] = {{T::US, "us", "English"},
                 {T::DK, "da", "Denmark"},
                 {T::PO, "pt", "Portuguesa"},
                 {T::SE, "se", "Svenska"},
                 {T::TH, "th", "Thailand"},
                 {T::NONE, "us", "English"},
                 {static_cast<T>(17), "us", "English"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageTypeExtensions::GetName(c.type), c.code);
        EXPECT_EQ(LoadingPageLanguageManager::getCurrentLanguage(c.type), c.folder);
    }
}

// The overload for PuzzleLanguage has its own numbering and fewer folders. Index 2 gives English,
// as does 9.
TEST(LanguageType, SearchFolders) {
    struct Case {
        int language;
        const char* folder;
    } cases[] = {{0, "English"}, {1, "French"},     {2, "English"}, {3, "German"},
                 {4, "Spain"},   {5, "Portuguesa"}, {9, "English"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            LoadingPageLanguageManager::getCurrentLanguage(static_cast<PuzzleLanguage>(c.language)),
            c.folder);
}

// The system name must match exactly, so german in lower case gets US. Having a folder is not
// enough to be chosen: Thai has one in the first table, yet starts as US.
TEST(LanguageType, FirstStartTable) {
    using T = vx_LanguageType;
    struct Case {
        const char* system;
        T type;
    } cases[] = {{"Czech", T::CS},   {"Danish", T::DK},    {"Dutch", T::NL},   {"Norwegian", T::NO},
                 {"Polish", T::POL}, {"Hungarian", T::HU}, {"English", T::US}, {"Japanese", T::US},
                 {"Thai", T::US},    {"german", T::US}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadingPageLanguageManager::firstStartLanguage(c.system), c.type) << c.system;
}

}  // namespace

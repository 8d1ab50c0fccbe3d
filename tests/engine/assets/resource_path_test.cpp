/*
 * Runs one table of inputs through two path normalisers and compares each with its own expected
 * result. Both turn backslashes into slashes, drop empty and "." parts and refuse ".." parts,
 * drive letters and null bytes. They differ on a leading separator, which the resource form
 * refuses and the relative form strips.
 */
#include "engine/assets/resource_path.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case {
    // A std::string can hold a null byte; as a C string, "a\0b" would end after "a" and the last
    // case would test nothing.
    std::string input;
    std::optional<std::string> resource;  // normalizeResourcePath
    std::optional<std::string> relative;  // normalizeRelativeName
};

// nullopt means refused, while an empty string is a valid result that names the folder itself. A
// ".." part is refused even where the path would stay inside, as in "a\..\b", but "..name" passes
// because the dots are not the whole part.
const Case kCases[] = {
    {"Config/search_test", "Config/search_test", "Config/search_test"},
    {"SPACE\\Language\\English\\English_chapter", "SPACE/Language/English/English_chapter",
     "SPACE/Language/English/English_chapter"},
    {"Tanglewick/level words", "Tanglewick/level words", "Tanglewick/level words"},
    {" lead/trail ", " lead/trail ", " lead/trail "},
    {"sp_Localization/3/", "sp_Localization/3", "sp_Localization/3"},
    {"a//b/./c\\\\d", "a/b/c/d", "a/b/c/d"},
    {"./Config", "Config", "Config"},
    {"", "", ""},
    {"Mixed/Case", "Mixed/Case", "Mixed/Case"},
    {"..name/x..", "..name/x..", "..name/x.."},
    // Leading separators: a resource path is never rooted; a data file name usually is.
    {"/glimmer_ash_config", std::nullopt, "glimmer_ash_config"},
    {"/PushAsset/pkg", std::nullopt, "PushAsset/pkg"},
    {"\\Windows\\x", std::nullopt, "Windows/x"},
    {"/", std::nullopt, ""},
    // Ways out of the folder.
    {"..", std::nullopt, std::nullopt},
    {"../x", std::nullopt, std::nullopt},
    {"a/../../x", std::nullopt, std::nullopt},
    {"a\\..\\b", std::nullopt, std::nullopt},
    {"/../etc/passwd", std::nullopt, std::nullopt},
    {"C:/x", std::nullopt, std::nullopt},
    {"c:\\x", std::nullopt, std::nullopt},
    {std::string("a\0b", 3), std::nullopt, std::nullopt},
};

TEST(ResourcePath, NormalisesAndRefusesTraversal) {
    for (const Case& c : kCases) {
        EXPECT_EQ(normalizeResourcePath(c.input), c.resource)
            << "resource path '" << c.input << "'";
        EXPECT_EQ(normalizeRelativeName(c.input), c.relative) << "file name '" << c.input << "'";
    }
}

}  // namespace
}  // namespace engine

#pragma once
// Letters of UTF-8 text in the games' fixed en-US culture (ICU): casing one letter to one letter
// as the games' runtime did, culture-aware ordering and ignore-case equality, the ordinal
// ignore-case test, and the step between UTF-8 and code points.

#include <string>
#include <string_view>

namespace engine::culture {

// The simple mapping: one code point in, one out ("ß" stays, "ǆ" becomes "Ǆ"); no Turkish rule.
char32_t toUpper(char32_t letter);
char32_t toLower(char32_t letter);
// Letter by letter; bytes that are not valid UTF-8 are kept as they are.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// The en-US collation order: negative, 0 or positive as a sorts before, with or after b
// ("apple" < "Banana" < "cherry"; "cote" < "coté" < "côte").
int compare(std::string_view a, std::string_view b);
inline bool lessThan(std::string_view a, std::string_view b) {
    return compare(a, b) < 0;
}
// Equal under the en-US collation when case is ignored (accents still count).
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Equal letter by letter after the simple upper-case mapping; no culture rules.
bool equalsOrdinalIgnoreCase(std::string_view a, std::string_view b);

// Code points of UTF-8 text; an invalid sequence becomes U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

}  // namespace engine::culture

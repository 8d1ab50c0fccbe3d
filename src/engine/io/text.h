#pragma once
// Letters of UTF-8 text in the games' fixed en-US culture (ICU): casing one letter to one letter
// as the games' runtime did, culture-aware ordering and ignore-case equality, the ordinal
// ignore-case test, and the app's one UTF-8 codec.
//
// Bad bytes: every ill-formed sequence (a stray continuation byte, a lead byte without its
// continuation, an overlong form, a surrogate, a value above U+10FFFF) reads as U+FFFD, one per
// maximal subpart as Unicode recommends (and ICU and web browsers do): "a\xC3(" reads "a", U+FFFD,
// "("; "\xE2\x82" cut short reads one U+FFFD; "\xC0\xAF" reads two. Readers of files that set a
// damaged file aside ask isValidUtf8 first.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::culture {

// The simple mapping: one code point in, one out ("ß" stays, "ǆ" becomes "Ǆ"); no Turkish rule.
char32_t toUpper(char32_t letter);
char32_t toLower(char32_t letter);
// Letter by letter; an ill-formed sequence becomes U+FFFD.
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

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The code point that starts at byte `at` (below the text's size), and `at` moved past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at);
std::size_t codePointCount(std::string_view text);
// The byte length of the first `count` code points (all of the text when it has fewer).
std::size_t codePointPrefix(std::string_view text, std::size_t count);
// The byte offset where the last code point starts; 0 for empty text.
std::size_t lastCodePointStart(std::string_view text);
bool isValidUtf8(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);

std::u32string toCodePoints(std::string_view text);
// A surrogate or a value above U+10FFFF becomes U+FFFD.
std::string toUtf8(std::u32string_view codePoints);
std::string toUtf8(char32_t codePoint);

}  // namespace engine::culture

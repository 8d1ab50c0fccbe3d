#pragma once
// Text helpers of the generator: UTF-8 to code points and back, and the letter rules that turn a
// dictionary entry into a word of a game's alphabet.

#include <string>
#include <string_view>

namespace wordgen {

std::u32string toU32(std::string_view utf8);  // invalid bytes become U+FFFD
std::string toUtf8(std::u32string_view text);
std::string latin1ToUtf8(std::string_view latin1);
// Another character set (iconv's name: "EUC-JP", "ISO-8859-2") to UTF-8; a byte the set does not
// map becomes '?', so the entry holding it is dropped later; "" when iconv lacks the set.
std::string convertToUtf8(std::string_view bytes, const char* charset);

char32_t upper(char32_t c);  // ICU simple upper-case mapping
char32_t lower(char32_t c);
bool isUpper(char32_t c);
// The base letter of an accented letter (É -> E), or the letter itself when it has no
// decomposition.
char32_t baseLetter(char32_t c);
// True for a nonspacing mark (category Mn), as Thai vowel and tone marks are.
bool isCombiningMark(char32_t c);

// Katakana as hiragana (ネコ -> ねこ); other letters as they are.
std::u32string toHiragana(std::u32string_view word);

std::u32string toUpper(std::u32string_view word);
std::u32string toLower(std::u32string_view word);

}  // namespace wordgen

/*
 * Walks UTF-8 bytes as code points, writes code points back as UTF-8, and compares text under
 * ICU's en-US rules. Reading rests on decodeAt, which reports damage as a negative value;
 * nextCodePoint turns that into U+FFFD, and counting, casing and conversion step through it, so
 * they agree on where a letter starts. Writing goes through appendUtf8. The two collators are made
 * on first use and shared by later comparisons, which fall back to byte order when a collator
 * could not be made.
 */
#include "engine/io/text.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include "engine/core/log.h"

namespace engine::culture {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

CollatorPtr openCollator(UCollationStrength strength) {
    // ICU calls do nothing when handed a status that already holds a failure, so it has to start
    // at zero. Warnings are not failures and pass the check below.
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open("en_US", &status));
    if (U_FAILURE(status)) {
        log::error(std::string("culture: no en-US collator (") + u_errorName(status) +
                   "); comparing by bytes");
        return nullptr;
    }
    ucol_setStrength(collator.get(), strength);
    return collator;
}

// Made once and never changed afterwards; ICU allows concurrent compares on one collator.
const UCollator* cultureCollator() {
    static const CollatorPtr collator = openCollator(UCOL_TERTIARY);
    return collator.get();
}

// Secondary strength tells accents apart but not case. A failed open is kept as null too, so it is
// logged once and not retried.
const UCollator* ignoreCaseCollator() {
    static const CollatorPtr collator = openCollator(UCOL_SECONDARY);
    return collator.get();
}

int32_t length(std::string_view text) {
    return text.size() > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX
                                                             : static_cast<int32_t>(text.size());
}

int collate(const UCollator* collator, std::string_view a, std::string_view b) {
    // Without a collator even the ignore-case test is exact: "a" (0x61) against "A" (0x41) gives
    // 1, so they count as different.
    if (collator == nullptr) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result =
        ucol_strcollUTF8(collator, a.data(), length(a), b.data(), length(b), &status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

// The code point at `at`, negative for an ill-formed sequence; `at` moves past what was read.
UChar32 decodeAt(std::string_view text, std::size_t& at) {
    // No sequence is longer than four bytes, so the rest of a huge text never reaches ICU's
    // 32-bit lengths.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + at);
    const auto size = static_cast<int32_t>(std::min<std::size_t>(text.size() - at, U8_MAX_LENGTH));
    int32_t i = 0;
    UChar32 c = 0;
    // U8_NEXT needs i below size, hence `at` below the text's size. It moves i by at least one
    // byte even on damage, which is what lets the callers' loops end.
    U8_NEXT(bytes, i, size, c);
    at += static_cast<std::size_t>(i);
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    auto value = static_cast<UChar32>(c);
    // The unsafe append below checks nothing, so a surrogate such as 0xD800 is swapped for U+FFFD
    // first.
    if (value > 0x10FFFF || U_IS_SURROGATE(value)) value = 0xFFFD;
    uint8_t encoded[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(encoded, n, value);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(n));
}

template <class Map>
std::string mapLetters(std::string_view text, Map map) {
    std::string out;
    // Only a starting size: one stray byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        appendUtf8(out, static_cast<char32_t>(map(static_cast<UChar32>(nextCodePoint(text, i)))));
    return out;
}

}  // namespace

char32_t toUpper(char32_t letter) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(letter)));
}

char32_t toLower(char32_t letter) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(letter)));
}

std::string toUpper(std::string_view text) {
    return mapLetters(text, u_toupper);
}
std::string toLower(std::string_view text) {
    return mapLetters(text, u_tolower);
}

// A result of 0 does not mean equal bytes, since collation ignores some characters, such as most
// control characters.
int compare(std::string_view a, std::string_view b) {
    return collate(cultureCollator(), a, b);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return collate(ignoreCaseCollator(), a, b) == 0;
}

bool equalsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    std::u32string x = toCodePoints(a), y = toCodePoints(b);
    // Casing maps one letter to one letter, so different counts can never match: "ß" is one letter
    // and "SS" two. Damaged sequences all read as U+FFFD and therefore equal each other.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (toUpper(x[i]) != toUpper(y[i])) return false;
    return true;
}

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const UChar32 c = decodeAt(text, at);
    return c < 0 ? kReplacementCharacter : static_cast<char32_t>(c);
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) nextCodePoint(text, i);
    return count;
}

// For "côte" and a count of 2, i goes 0, 1, 3, and the result 3 keeps the two-byte "ô" whole.
std::size_t codePointPrefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) nextCodePoint(text, i);
    return i;
}

std::size_t lastCodePointStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size();) {
        last = i;
        nextCodePoint(text, i);
    }
    return last;
}

// Asks decodeAt rather than nextCodePoint, because a U+FFFD properly encoded in the text is valid
// and must not be taken for damage.
bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (decodeAt(text, i) < 0) return false;
    return true;
}

std::string toValidUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    return mapLetters(text, [](UChar32 c) { return c; });
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so this is enough room for any text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(nextCodePoint(text, i));
    return out;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) appendUtf8(out, c);
    return out;
}

std::string toUtf8(char32_t codePoint) {
    std::string out;
    appendUtf8(out, codePoint);
    return out;
}

}  // namespace engine::culture

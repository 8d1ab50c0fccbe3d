#include "engine/io/text.h"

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

const UCollator* ignoreCaseCollator() {
    static const CollatorPtr collator = openCollator(UCOL_SECONDARY);
    return collator.get();
}

int32_t length(std::string_view text) {
    return text.size() > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX
                                                             : static_cast<int32_t>(text.size());
}

int collate(const UCollator* collator, std::string_view a, std::string_view b) {
    if (collator == nullptr) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result =
        ucol_strcollUTF8(collator, a.data(), length(a), b.data(), length(b), &status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

template <class Map>
std::string mapLetters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    int32_t size = length(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t i = 0; i < size;) {
        int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (c < 0) {
            out.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        uint8_t encoded[U8_MAX_LENGTH];
        int32_t n = 0;
        U8_APPEND_UNSAFE(encoded, n, map(c));
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(n));
    }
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

int compare(std::string_view a, std::string_view b) {
    return collate(cultureCollator(), a, b);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return collate(ignoreCaseCollator(), a, b) == 0;
}

bool equalsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    std::u32string x = toCodePoints(a), y = toCodePoints(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (toUpper(x[i]) != toUpper(y[i])) return false;
    return true;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    int32_t size = length(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t i = 0; i < size;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        uint8_t encoded[U8_MAX_LENGTH];
        int32_t n = 0;
        auto value = static_cast<UChar32>(c);
        if (value > 0x10FFFF || U_IS_SURROGATE(value)) value = 0xFFFD;
        U8_APPEND_UNSAFE(encoded, n, value);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace engine::culture

/*
 * Converts text between byte encodings and code points, and maps single letters by ICU's character
 * data. The whole-word functions apply a rule to one code point at a time, so a word keeps its
 * length in code points.
 */
#include "wordgen/text.h"

#include <cerrno>
#include <vector>

#include <iconv.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include "engine/io/text.h"

namespace wordgen {

std::u32string toU32(std::string_view s) {
    return engine::culture::toCodePoints(s);
}

std::string toUtf8(std::u32string_view text) {
    return engine::culture::toUtf8(text);
}

// Latin-1 byte values equal their code points, so 0xE9 becomes U+00E9. The cast keeps bytes above
// 0x7F from turning negative.
std::string latin1ToUtf8(std::string_view latin1) {
    std::u32string wide;
    wide.reserve(latin1.size());
    for (char c : latin1) wide.push_back(static_cast<unsigned char>(c));
    return toUtf8(wide);
}

std::string convertToUtf8(std::string_view bytes, const char* charset) {
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out;
    std::vector<char> buffer(1 << 16);
    // iconv wants a pointer to non-const input, hence the copy.
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer is full, and the next round goes on with it emptied. Other
        // errors skip one byte, which also ends the loop on a sequence cut off at the end.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ++in;
            --inLeft;
            out.push_back('?');
        }
    }
    iconv_close(cd);
    return out;
}

char32_t upper(char32_t c) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}
char32_t lower(char32_t c) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}
bool isUpper(char32_t c) {
    return u_isupper(static_cast<UChar32>(c)) != 0;
}

bool isCombiningMark(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

// Takes the first code point of the full decomposition, so ế, with two marks, gives e. A negative
// length means there is none.
char32_t baseLetter(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status)) return c;
    UChar buffer[8];
    int32_t length = unorm2_getDecomposition(nfd, static_cast<UChar32>(c), buffer, 8, &status);
    if (U_FAILURE(status) || length <= 0) return c;
    UChar32 first = buffer[0];
    // A letter above U+FFFF fills two UTF-16 units, which must be joined.
    if (U16_IS_LEAD(buffer[0]) && length > 1) first = U16_GET_SUPPLEMENTARY(buffer[0], buffer[1]);
    return static_cast<char32_t>(first);
}

std::u32string toUpper(std::u32string_view word) {
    std::u32string out(word);
    for (char32_t& c : out) c = upper(c);
    return out;
}

std::u32string toLower(std::u32string_view word) {
    std::u32string out(word);
    for (char32_t& c : out) c = lower(c);
    return out;
}

std::u32string toHiragana(std::u32string_view word) {
    std::u32string out(word);
    // The two kana blocks run in parallel, 0x60 apart: ネ is U+30CD and ね U+306D. The long mark ー
    // lies outside the range and stays.
    for (char32_t& c : out)
        if (c >= U'ァ' && c <= U'ヶ') c -= 0x60;
    return out;
}

}  // namespace wordgen

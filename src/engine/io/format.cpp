/*
 * Turns numbers into text under standard or custom styles, fills composite patterns with them, and
 * reads numbers back from text. formatArgs() cuts a pattern into items and sends the argument an
 * item names through formatArg() to formatNumber(). There a styled finite number becomes a Digits
 * value, already rounded to the decimals the style asks for, and fixed() or custom() lays those
 * digits out. An unknown style travels back as nullopt, which formatArgs() answers by copying the
 * item unchanged. The parsers share trimming and plus handling and accept a text only when
 * from_chars consumes all of it.
 */
#include "engine/io/format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine::culture {
namespace {

// A number split for printing: its sign and the decimal digits on either side of the point.
struct Digits {
    // Taken from the input before rounding, so it can be true for a value that prints as zero:
    // -0.004 under F2 is "0.00", because fixed() asks isZero() before it writes a minus.
    bool negative = false;
    std::string whole;     // no leading zeros; "0" for zero
    std::string fraction;  // exactly the requested number of digits
};

// An integer has no fraction, so the decimals are plain zeros: 5 with two decimals is "5" and
// "00". This spares integers a detour through double, which cannot hold every 64-bit value.
Digits integerDigits(std::int64_t value, std::size_t decimals) {
    Digits d;
    d.negative = value < 0;
    // Through unsigned, so the most negative value has a magnitude too.
    std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.whole = std::to_string(magnitude);
    d.fraction.assign(decimals, '0');
    return d;
}

std::string fixedText(double magnitude, int decimals) {
    std::string buffer(std::size_t{1200}, '\0');
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    return buffer;
}

// to_chars rounds exact halves to even; the games' runtime rounds them away from zero. A half is
// exact when the digit after the last kept one is 5 and nothing but zeros follows it.
bool isExactHalf(double magnitude, int decimals) {
    // 1100 decimals hold the exact expansion of every finite double.
    std::string exact = fixedText(magnitude, 1100);
    // A magnitude of 100 or more whole digits does not fit fixedText()'s buffer with 1100
    // decimals; it comes back as "0" without a point, and the answer is false. That is correct,
    // since doubles of that size are whole numbers. `next` may wrap on npos, but the npos test
    // comes before any indexing.
    std::size_t point = exact.find('.');
    std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
    if (point == std::string::npos || next >= exact.size() || exact[next] != '5') return false;
    return exact.find_first_not_of('0', next + 1) == std::string::npos;
}

// Adds one unit in the last place, carrying leftwards over nines and past the point: "0.12"
// becomes "0.13" and "9.99" becomes "10.00".
void incrementDecimal(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

Digits floatingDigits(double value, std::size_t decimals) {
    Digits d;
    d.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    int places = static_cast<int>(decimals);
    std::string text = fixedText(magnitude, places);
    std::string finer = fixedText(magnitude, places + 1);
    // The extra digit is a cheap filter: an exact half ends in 5 there, and only then is the long
    // expansion built. 0.125 at two decimals passes both tests and becomes "0.13". 1.005 also
    // shows a final 5, but its double lies slightly below, so the expansion starts 1.00499 and the
    // text stays "1.00".
    if (finer.back() == '5' && isExactHalf(magnitude, places)) {
        // to_chars may have rounded the half down to an even digit; away from zero is the
        // kept digits plus one unit.
        std::string down = std::move(finer);
        down.pop_back();
        // With zero decimals the cut leaves a bare point: 2.5 goes from "2.5" to "2." to "2",
        // which then increments to "3".
        if (!down.empty() && down.back() == '.') down.pop_back();
        incrementDecimal(down);
        text = down;
    }
    std::size_t point = text.find('.');
    d.whole = text.substr(0, point);
    d.fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    d.fraction.resize(decimals, '0');
    return d;
}

bool isZero(const Digits& d) {
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string fixed(const Digits& d) {
    std::string out;
    if (d.negative && !isZero(d)) out += '-';
    out += d.whole;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

// The style must not be empty, as the digits start at index 1. nullopt stands both for a bare
// letter and for a malformed or over-99 precision; isStandard() tells them apart by length, so
// after it value_or() supplies the default for the bare letter only.
std::optional<std::size_t> precisionOf(std::string_view style) {
    if (style.size() == 1) return std::nullopt;
    std::size_t value = 0;
    auto [ptr, ec] = std::from_chars(style.data() + 1, style.data() + style.size(), value);
    if (ec != std::errc() || ptr != style.data() + style.size() || value > 99) return std::nullopt;
    return value;
}

bool isStandard(std::string_view style, char letter) {
    if (style.empty() || std::toupper(static_cast<unsigned char>(style[0])) != letter) return false;
    return style.size() == 1 || precisionOf(style).has_value();
}

// A custom pattern of '0', '#', one '.' and literals, applied to digits made with `make`.
template <class MakeDigits>
std::optional<std::string> custom(std::string_view pattern, MakeDigits make) {
    if (pattern.find_first_of("0#") == std::string_view::npos) return std::nullopt;
    std::size_t point = pattern.find('.');
    std::string_view wholePattern = pattern.substr(0, point);
    std::string_view fractionPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    if (fractionPattern.find('.') != std::string_view::npos) return std::nullopt;

    // `decimals` counts the fraction placeholders and is the precision to round to;
    // `forcedDecimals` is the position of the last '0', up to which trailing zeros are kept.
    // "0.0#" gives 2 and 1, so 1.5 prints "1.5" and 3 prints "3.0".
    std::size_t decimals = 0, forcedDecimals = 0;
    for (std::size_t i = 0; i < fractionPattern.size(); ++i) {
        if (fractionPattern[i] == '0' || fractionPattern[i] == '#') ++decimals;
        if (fractionPattern[i] == '0') forcedDecimals = decimals;
    }
    Digits d = make(decimals);

    // From the first '0' on, a '#' forces a digit as well: "#0#" has a minimum of two, so 7 prints
    // "07".
    std::size_t firstZero = wholePattern.find('0');
    std::size_t minWhole = 0;
    if (firstZero != std::string_view::npos)
        for (std::size_t i = firstZero; i < wholePattern.size(); ++i)
            if (wholePattern[i] == '0' || wholePattern[i] == '#') ++minWhole;
    // A zero whole part counts as no digits, and only the minimum brings it back: 0.5 is ".5"
    // under "#.#" but "0.5" under "0.0".
    std::string whole = d.whole == "0" ? std::string() : d.whole;
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');

    // Digits fill the placeholders from the right; the leftmost placeholder takes any surplus.
    std::size_t leftmost = wholePattern.find_first_of("0#");
    std::string wholeOut;
    std::size_t remaining = whole.size();
    // Literals keep their place among the digits: under "00-00", 12345 puts 5 and 4 after the dash
    // and 3 before it, then the leftmost placeholder takes "12", giving "123-45".
    for (std::size_t i = wholePattern.size(); i-- > 0;) {
        char c = wholePattern[i];
        if (c != '0' && c != '#') {
            wholeOut.insert(wholeOut.begin(), c);
            continue;
        }
        if (i == leftmost) {
            wholeOut.insert(0, whole.substr(0, remaining));
            remaining = 0;
        } else if (remaining > 0) {
            wholeOut.insert(wholeOut.begin(), whole[--remaining]);
        }
    }

    std::string fraction = d.fraction;
    while (fraction.size() > forcedDecimals && fraction.back() == '0') fraction.pop_back();
    std::string fractionOut;
    std::size_t used = 0;
    for (char c : fractionPattern) {
        if (c == '0' || c == '#') {
            if (used < fraction.size()) fractionOut += fraction[used];
            ++used;
        } else {
            fractionOut += c;
        }
    }

    std::string out;
    // The sign depends on what is printed, so -0.3 under "0" gives "0". It goes before any
    // literals: -5 under "n0" is "-n5".
    Digits rounded{d.negative, whole.empty() ? "0" : whole, fraction};
    if (d.negative && !isZero(rounded)) out += '-';
    out += wholeOut;
    if (!fraction.empty()) out += '.';
    out += fractionOut;
    return out;
}

std::string shortest(double value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Floats need their own overload: widened to double, 0.1f would print as 0.10000000149011612
// instead of 0.1.
std::string shortest(float value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Asked before the style is looked at, so that no style sends an infinity or NaN into the digit
// code, which expects a finite magnitude.
std::optional<std::string> nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::optional<std::string> formatArg(const FormatArg& arg, std::string_view style) {
    if (const auto* text = std::get_if<std::string_view>(&arg)) return std::string(*text);
    if (const auto* i = std::get_if<std::int64_t>(&arg)) return formatNumber(*i, style);
    if (const auto* u = std::get_if<std::uint64_t>(&arg)) {
        // Unsigned values that fit take the signed route, which keeps them exact and open to D
        // styles.
        if (*u <= static_cast<std::uint64_t>(INT64_MAX))
            return formatNumber(static_cast<std::int64_t>(*u), style);
        if (style.empty()) return std::to_string(*u);
        return formatNumber(static_cast<double>(*u), style);
    }
    if (const auto* f = std::get_if<float>(&arg)) {
        if (style.empty() && std::isfinite(*f)) return shortest(*f);
        return formatNumber(static_cast<double>(*f), style);
    }
    return formatNumber(std::get<double>(arg), style);
}

}  // namespace

std::optional<std::string> formatNumber(std::int64_t value, std::string_view style) {
    if (style.empty()) return std::to_string(value);
    // The width counts digits only, with the sign outside it: 7 under "d3" is "007" and -7 is
    // "-007".
    if (isStandard(style, 'D')) {
        Digits d = integerDigits(value, 0);
        std::size_t width = precisionOf(style).value_or(0);
        if (d.whole.size() < width) d.whole.insert(0, width - d.whole.size(), '0');
        return fixed(d);
    }
    if (isStandard(style, 'F')) return fixed(integerDigits(value, precisionOf(style).value_or(2)));
    return custom(style, [value](std::size_t decimals) { return integerDigits(value, decimals); });
}

std::optional<std::string> formatNumber(double value, std::string_view style) {
    if (auto special = nonFinite(value)) return special;
    if (style.empty()) return shortest(value);
    if (isStandard(style, 'F')) return fixed(floatingDigits(value, precisionOf(style).value_or(2)));
    // Must come before custom(), which would take the 0 of "D10" for a placeholder.
    if (isStandard(style, 'D')) return std::nullopt;  // integers only, as in the runtime
    return custom(style, [value](std::size_t decimals) { return floatingDigits(value, decimals); });
}

std::string formatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    bool broken = false;
    const FormatArg* argv = args.begin();
    // The loop header has no step: each branch moves i past what it consumed.
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                broken = true;
                out += c;
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        std::optional<std::string> piece;
        if (close != std::string_view::npos) {
            std::string_view item = pattern.substr(i + 1, close - i - 1);
            std::string_view style;
            // The colon is split off before the comma is sought, so a comma inside the style stays
            // part of the style.
            if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
                style = item.substr(colon + 1);
                item = item.substr(0, colon);
            }
            long alignment = 0;
            bool alignmentOk = true;
            if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
                std::string_view a = item.substr(comma + 1);
                while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
                while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
                auto [ptr, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
                alignmentOk = ec == std::errc() && ptr == a.data() + a.size() && !a.empty();
                item = item.substr(0, comma);
            }
            while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
            std::size_t index = 0;
            auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
            // The index must be digits to its end: "{}", "{0x}" and "{ 0}" fail, as does an index
            // past the last argument. An unknown style leaves `piece` empty too.
            if (alignmentOk && !item.empty() && ec == std::errc() &&
                ptr == item.data() + item.size() && index < args.size())
                piece = formatArg(argv[index], style);
            if (piece) {
                // Positive alignment pads on the left, negative on the right: 7 takes two blanks
                // before it under "{0,3}" and two after it under "{0,-3}". Longer text is not cut.
                auto width = static_cast<std::size_t>(std::labs(alignment));
                if (piece->size() < width) {
                    if (alignment > 0)
                        piece->insert(0, width - piece->size(), ' ');
                    else
                        piece->append(width - piece->size(), ' ');
                }
            }
        }
        if (!piece) {
            broken = true;
            std::size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out += pattern.substr(i, end - i);
            i = end;
            continue;
        }
        out += *piece;
        i = close + 1;
    }
    if (broken) log::warning("format: malformed item in \"" + std::string(pattern) + "\"");
    return out;
}

namespace {

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no '+'; the runtime does.
std::string_view withoutPlus(std::string_view text) {
    // A second sign keeps the plus in place, so "+-5" fails in from_chars instead of reading as
    // -5.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parseIntegral(std::string_view text) {
    text = withoutPlus(trimBlanks(text));
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character without an error, hence the end check: "12a"
    // would otherwise read as 12. Overflow does set an error, so parseInt("2147483648") is
    // nullopt.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseIntegral<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseIntegral<std::int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    text = withoutPlus(trimBlanks(text));
    // from_chars also reads "inf" and "nan"; number texts of the games never spell those.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The character filter still lets "1-2" and "1e" through; both stop after the 1 and fail the
    // end check.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine::culture

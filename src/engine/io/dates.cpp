/*
 * Writes and reads dates and times as text, with English names and the month first in short dates.
 * For output, formatDateTime() swaps a known one-letter preset for a full pattern, and
 * formatCustom() walks the pattern run by run. For input, one Scanner moves forward through the
 * text while parseDate() and parseTime() fill their parts of the same DateTime. A part that
 * doesn't fit makes parseDateTime() refuse the whole text.
 */
#include "engine/io/dates.h"

#include <array>
#include <cctype>

namespace engine::culture {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

// Century years count only when 400 divides them: 2000 is a leap year, 1900 is not.
bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be from 1 to 12, since it indexes the table.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kLengths[static_cast<std::size_t>(month - 1)];
}

// Pads with zeros but never cuts: 7 with two digits gives "07", 123 stays "123". A minus sign goes
// before the padding and isn't counted in the width.
void appendNumber(std::string& out, int value, std::size_t minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Midnight and noon both show as 12, and 13 shows as 1.
int hour12(int hour) {
    return hour % 12 == 0 ? 12 : hour % 12;
}

std::size_t runLength(std::string_view pattern, std::size_t at) {
    std::size_t n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at]) ++n;
    return n;
}

// Builds seven digits and keeps the first `digits` of them: 50 ms becomes "0500000", so two digits
// give "05". Trimming turns 500 ms at three digits from "500" into "5".
void appendFraction(std::string& out, int millisecond, std::size_t digits, bool trimZeros) {
    std::string all;
    appendNumber(all, millisecond, 3);
    all.append(7 - 3, '0');  // the runtime keeps ticks of 100 ns; we keep milliseconds
    std::string part = all.substr(0, std::min<std::size_t>(digits, 7));
    if (trimZeros) {
        while (!part.empty() && part.back() == '0') part.pop_back();
        // An empty F part also drops a '.' written just before it.
        if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += part;
}

std::string formatCustom(const DateTime& t, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // The length of a run of one letter picks the form: for days and months, one or two
        // letters give the number, three the short name, four or more the full name.
        std::size_t n = runLength(pattern, i);
        switch (c) {
            case 'd':
                if (n <= 2)
                    appendNumber(out, t.day, n);
                else
                    out += n == 3 ? kDays[static_cast<std::size_t>(t.dayOfWeek())].substr(0, 3)
                                  : kDays[static_cast<std::size_t>(t.dayOfWeek())];
                break;
            case 'M':
                if (n <= 2)
                    appendNumber(out, t.month, n);
                else
                    out += n == 3 ? kMonths[static_cast<std::size_t>(t.month - 1)].substr(0, 3)
                                  : kMonths[static_cast<std::size_t>(t.month - 1)];
                break;
            case 'y':
                // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                if (n <= 2)
                    appendNumber(out, t.year % 100, n);
                else
                    appendNumber(out, t.year, n);
                break;
            case 'h': appendNumber(out, hour12(t.hour), std::min<std::size_t>(n, 2)); break;
            case 'H': appendNumber(out, t.hour, std::min<std::size_t>(n, 2)); break;
            case 'm': appendNumber(out, t.minute, std::min<std::size_t>(n, 2)); break;
            case 's': appendNumber(out, t.second, std::min<std::size_t>(n, 2)); break;
            case 'f': appendFraction(out, t.millisecond, n, false); break;
            case 'F': appendFraction(out, t.millisecond, n, true); break;
            case 't':
                out += n == 1 ? (t.hour < 12 ? "A" : "P") : (t.hour < 12 ? "AM" : "PM");
                break;
            case '\'':
            case '"': {
                std::size_t end = pattern.find(c, i + 1);
                // An unclosed quote takes the rest of the pattern as literal text. The index then
                // lands past the end, which ends the loop.
                if (end == std::string_view::npos) end = pattern.size();
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                // The next character is written as it stands, even a pattern letter. A backslash
                // at the very end writes nothing.
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            case '%':  // marks a one-letter custom pattern; writes nothing itself
                i += 1;
                continue;
            // Anything else is copied, the whole run at once, so '/', ':' and blanks need no
            // quoting.
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

// A cursor over the text being parsed.
struct Scanner {
    std::string_view text;
    std::size_t at = 0;

    bool atEnd() const { return at >= text.size(); }
    // The '\0' at the end lets take() fail there without a bounds check of its own.
    char peek() const { return atEnd() ? '\0' : text[at]; }
    void skipBlanks() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    bool take(char c) {
        if (peek() != c) return false;
        ++at;
        return true;
    }
    // 1 to maxDigits digits.
    std::optional<int> number(std::size_t maxDigits, std::size_t* count = nullptr) {
        std::size_t start = at;
        int value = 0;
        // Digits past the limit stay unread: "12345" with a limit of 4 gives 1234 and leaves the 5
        // for the next step.
        while (!atEnd() && at - start < maxDigits &&
               std::isdigit(static_cast<unsigned char>(peek())))
            value = value * 10 + (text[at++] - '0');
        if (count != nullptr) *count = at - start;
        if (at == start) return std::nullopt;
        return value;
    }
    // `word` must be in upper case, as only the text is converted. On a mismatch the scanner
    // doesn't move, so another word can be tried at the same place.
    bool takeWordIgnoringCase(std::string_view word) {
        if (text.size() - at < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
        at += word.size();
        return true;
    }
};

// H:mm[:ss[.fraction]][ AM|PM], into t. The scanner stands on the first digit.
bool parseTime(Scanner& s, DateTime& t) {
    auto hour = s.number(2);
    if (!hour || !s.take(':')) return false;
    auto minute = s.number(2);
    if (!minute) return false;
    int second = 0, millisecond = 0;
    if (s.take(':')) {
        auto sec = s.number(2);
        if (!sec) return false;
        second = *sec;
        if (s.take('.')) {
            std::size_t digits = 0;
            std::size_t start = s.at;
            if (!s.number(7, &digits)) return false;
            std::string_view fraction = s.text.substr(start, digits);
            // Takes exactly three digits, filling with zeros and dropping the rest: ".5" is 500
            // ms, ".1239" is 123 ms.
            for (std::size_t i = 0; i < 3; ++i)
                millisecond = millisecond * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
        }
    }
    std::size_t beforeBlank = s.at;
    s.skipBlanks();
    int h = *hour;
    if (s.takeWordIgnoringCase("AM") || s.takeWordIgnoringCase("PM")) {
        // The scanner has just passed the two-letter word, so its first letter is two places back.
        bool pm = std::toupper(static_cast<unsigned char>(s.text[s.at - 2])) == 'P';
        if (h > 12) return false;
        // The remainder sends 12 to 0 before the half day is added: 12 AM is 0, 12 PM is 12 and 3
        // PM is 15.
        h = h % 12 + (pm ? 12 : 0);
    } else {
        s.at = beforeBlank;
    }
    if (h > 23 || *minute > 59 || second > 59) return false;
    t.hour = h;
    t.minute = *minute;
    t.second = second;
    t.millisecond = millisecond;
    return true;
}

// M/d/yyyy (or M/d/yy) or yyyy-M-d / yyyy/M/d, into t.
bool parseDate(Scanner& s, DateTime& t) {
    std::size_t firstDigits = 0;
    auto first = s.number(4, &firstDigits);
    if (!first) return false;
    int year = 0, month = 0, day = 0;
    // The number of digits, not the value, decides the order: four mean the year comes first.
    if (firstDigits == 4) {
        char separator = s.peek();
        if (separator != '-' && separator != '/') return false;
        s.take(separator);
        auto m = s.number(2);
        // The second separator must match the first, so "2024-5/1" is refused.
        if (!m || !s.take(separator)) return false;
        auto d = s.number(2);
        if (!d) return false;
        year = *first, month = *m, day = *d;
    } else {
        if (firstDigits > 2 || !s.take('/')) return false;
        auto d = s.number(2);
        if (!d || !s.take('/')) return false;
        std::size_t yearDigits = 0;
        auto y = s.number(4, &yearDigits);
        if (!y || yearDigits == 3) return false;
        month = *first, day = *d;
        // One- and two-digit years fall between 1950 and 2049: 49 is 2049, 50 is 1950.
        year = yearDigits <= 2 ? (*y <= 49 ? 2000 + *y : 1900 + *y) : *y;
    }
    // The month is tested before daysInMonth() is called, which keeps its table index in range.
    // The year goes along so that February 29 passes only in leap years.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    t.year = year;
    t.month = month;
    t.day = day;
    return true;
}

// Whether a date (rather than a time) starts here: digits followed by '/' or '-', or four digits.
bool dateAhead(const Scanner& s) {
    // Looks ahead with its own index and leaves the scanner in place. "12:30" stops at the ':' and
    // so counts as a time.
    std::size_t i = s.at;
    while (i < s.text.size() && std::isdigit(static_cast<unsigned char>(s.text[i]))) ++i;
    return i < s.text.size() && (s.text[i] == '/' || s.text[i] == '-');
}

}  // namespace

std::string shortDate(const DateTime& t) {
    return formatCustom(t, "M/d/yyyy");
}

std::string generalDateTime(const DateTime& t) {
    return formatCustom(t, "M/d/yyyy h:mm:ss tt");
}

std::string formatDateTime(const DateTime& t, std::string_view pattern) {
    // A lone letter is looked up as a preset: "d" gives the short date, while "%d" has two
    // characters and gives just the day number. Letters without a preset go on as custom patterns,
    // so "H" gives the hour.
    if (pattern.size() == 1) {
        switch (pattern[0]) {
            case 'd': return shortDate(t);
            case 't': return formatCustom(t, "h:mm tt");
            case 'T': return formatCustom(t, "h:mm:ss tt");
            case 'g': return formatCustom(t, "M/d/yyyy h:mm tt");
            case 'G': return generalDateTime(t);
            default: break;
        }
    }
    return formatCustom(t, pattern);
}

std::optional<DateTime> parseDateTime(std::string_view text, const DateTime& today) {
    Scanner s{text};
    s.skipBlanks();
    // Starts from the given day, so a text holding only a time, such as "14:30", falls on that
    // day.
    DateTime t = today.date();
    if (dateAhead(s)) {
        if (!parseDate(s, t)) return std::nullopt;
        std::size_t afterDate = s.at;
        // After a 'T' a time must follow at once; without one, the date may stand alone or be
        // followed by blanks and a time.
        if (s.take('T')) {
            if (!parseTime(s, t)) return std::nullopt;
        } else {
            s.skipBlanks();
            if (s.atEnd()) {
                s.at = afterDate;
            } else if (!parseTime(s, t)) {
                return std::nullopt;
            }
        }
    } else if (!parseTime(s, t)) {
        return std::nullopt;
    }
    s.skipBlanks();
    // Anything left over fails the whole text, so "14:30x" isn't read as 14:30.
    if (!s.atEnd()) return std::nullopt;
    return t;
}

}  // namespace engine::culture

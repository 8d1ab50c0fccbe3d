/*
 * Checks a parsed server document member by member and returns one line of text for each fault
 * found. checkStrategies walks the expected structure and calls the Checker, whose methods look a
 * member up, test its type and then its range, and add to a shared list of problems. A fault ends
 * the check of that value and of what lies beneath it, but its siblings are still checked, so one
 * pass reports them together. The document is only read, and an empty result means that it passed.
 */
#include "services/server_config_check.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Server::Data {
namespace {

using engine::json::Value;

// Both ends are included.
struct Range {
    std::int64_t low, high;
};

// The sane ranges, in one place.
constexpr Range kCoins{0, 1'000'000};           // balances, rewards and prize ranges
constexpr Range kPrice{1, 1'000'000};           // a hint's price
constexpr Range kLevel{0, 1'000'000};           // level numbers and band ends
constexpr Range kFrequency{-1'000, 1'000'000};  // 0 or less: no interstitial in the band
constexpr Range kViewsPerDay{0, 1'000};         // rewarded videos a day
constexpr Range kDays{0, 36'500};               // days since install
constexpr Range kWeight{0, 10};                 // a daily slot weight, in tenths
constexpr Range kPromptKind{0, 100};            // rate prompt kinds
constexpr Range kReminders{0, 1'000};           // update reminders (100 or more: forced)
constexpr std::size_t kMaxEntries = 1'000;      // any list
constexpr std::size_t kMaxText = 4'096;         // any text
constexpr std::size_t kReviewEntries = 3;       // normal, rate-pay and every other region

// Each method takes the key, which finds the member, and the full path, which appears only in
// messages. The two are passed separately and must name the same member, or a report points to the
// wrong place.
class Checker {
public:
    std::vector<std::string> problems;

    // An explicit null counts as missing. The returned pointer leads into the document, so it is
    // good only while the document lives.
    const Value* member(const Value& object, const std::string& path, std::string_view key) {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            problems.push_back(path + " is missing");
            return nullptr;
        }
        return &*it;
    }
    // A null result has already been reported. Callers skip the whole branch on it, so a missing
    // Video gives one line and not one more for each of its members.
    const Value* object(const Value& parent, const std::string& path, std::string_view key) {
        const Value* v = member(parent, path, key);
        if (v && !v->is_object()) return wrong(path, "an object");
        return v;
    }
    void integer(const Value& parent, const std::string& path, std::string_view key, Range r) {
        if (const Value* v = member(parent, path, key)) integerValue(*v, path, r);
    }
    void integerValue(const Value& v, const std::string& path, Range r) {
        if (!v.is_number_integer()) {
            wrong(path, "a whole number");
            return;
        }
        // An unsigned value above the signed limit would turn negative when converted:
        // 18446744073709551615 would become -1, which kFrequency accepts. Capping it at INT64_MAX
        // puts it above every range used here, and the message still prints the original number.
        const std::int64_t n = v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX
                                   ? INT64_MAX
                                   : v.get<std::int64_t>();
        if (n < r.low || n > r.high)
            problems.push_back(path + " is " + v.dump() + ", outside " + std::to_string(r.low) +
                               " to " + std::to_string(r.high));
    }
    // Returns the text only when it passed, so callers test the pointer and need no report of
    // their own. The limit counts bytes, not characters.
    const std::string* text(const Value& parent, const std::string& path, std::string_view key) {
        const Value* v = member(parent, path, key);
        if (!v) return nullptr;
        // The comma records the fault and then yields a null of the type this method returns.
        if (!v->is_string()) return wrong(path, "a text"), nullptr;
        const std::string& s = v->get_ref<const std::string&>();
        if (s.size() > kMaxText) {
            problems.push_back(path + " is longer than " + std::to_string(kMaxText) + " bytes");
            return nullptr;
        }
        return &s;
    }
    // "min-max", both whole numbers in `r`, min not above max.
    void range(const Value& parent, const std::string& path, std::string_view key, Range r) {
        const std::string* s = text(parent, path, key);
        if (!s) return;
        // The search starts at index 1 so that a leading minus stays with the first number:
        // "-5-10" splits into -5 and 10, and "10-20" into 10 and 20. A text with no later dash,
        // such as "-5" or an empty one, is refused.
        const std::size_t dash = s->find('-', 1);
        std::int64_t low = 0, high = 0;
        // The number must fill its whole part. "10-20-30" fails because reading the second part
        // stops at the next dash, and an empty part, a space or a value too large for 64 bits
        // fails as well.
        auto number = [](std::string_view t, std::int64_t& out) {
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            return !t.empty() && ec == std::errc{} && end == t.data() + t.size();
        };
        if (dash == std::string::npos || !number(std::string_view(*s).substr(0, dash), low) ||
            !number(std::string_view(*s).substr(dash + 1), high)) {
            problems.push_back(path + " is \"" + *s + "\", not two whole numbers joined by -");
            return;
        }
        // Checking low against the bottom and high against the top is enough once low is not above
        // high. "5-5" passes and "20-10" does not.
        if (low < r.low || high > r.high || low > high)
            problems.push_back(path + " is \"" + *s + "\", outside " + std::to_string(r.low) +
                               " to " + std::to_string(r.high));
    }
    // A list of 1 (or `least`) to kMaxEntries entries, each checked by `each`.
    void list(const Value& parent, const std::string& path, std::string_view key,
              const std::function<void(const Value&, const std::string&)>& each,
              std::size_t least = 0, std::size_t most = kMaxEntries) {
        // With the default least of 0 an empty list passes; callers that need an entry must ask
        // for it.
        const Value* v = member(parent, path, key);
        if (!v) return;
        if (!v->is_array()) {
            wrong(path, "a list");
            return;
        }
        // A list of the wrong size is reported once and its entries are left alone, so an enormous
        // list cannot produce an enormous report.
        if (v->size() < least || v->size() > most) {
            problems.push_back(path + " has " + std::to_string(v->size()) + " entries, not " +
                               (least == most
                                    ? std::to_string(least)
                                    : std::to_string(least) + " to " + std::to_string(most)));
            return;
        }
        // The index joins the path, so a fault in the third entry of Levels is reported at
        // Levels[2].
        for (std::size_t i = 0; i < v->size(); ++i)
            each((*v)[i], path + "[" + std::to_string(i) + "]");
    }
    void integers(const Value& parent, const std::string& path, std::string_view key, Range r,
                  std::size_t least = 0) {
        list(
            parent, path, key,
            [&](const Value& v, const std::string& at) { integerValue(v, at, r); }, least);
    }
    void texts(const Value& parent, const std::string& path, std::string_view key) {
        list(parent, path, key, [&](const Value& v, const std::string& at) {
            // A text over the size limit gets the same message as a value of another type.
            if (!v.is_string() || v.get_ref<const std::string&>().size() > kMaxText)
                wrong(at, "a text");
        });
    }
    // Members of `v` must be objects to go on.
    bool isObject(const Value& v, const std::string& path) {
        // For list entries, which are already in hand and need no lookup by key.
        if (v.is_object()) return true;
        wrong(path, "an object");
        return false;
    }

private:
    // The result is null every time, which lets a caller report and return in one statement.
    const Value* wrong(const std::string& path, const char* what) {
        problems.push_back(path + " is not " + what);
        return nullptr;
    }
};

std::string under(const std::string& path, std::string_view key) {
    return path + "." + std::string(key);
}

// Goes through the members in turn, extending the path at each level, as in
// Strategies.Review.TypeArr[0].Country. A member added here must be present in every document,
// since absence is itself a fault.
void checkStrategies(Checker& c, const Value& s, const std::string& p) {
    auto at = [&](std::string_view key) { return under(p, key); };
    c.integer(s, at("InitialCoins"), "InitialCoins", kCoins);
    c.integer(s, at("HintPrice"), "HintPrice", kPrice);
    c.range(s, at("Package_reward"), "Package_reward", kCoins);
    // The final 1 asks for at least one level; Days below does the same, while Levels may be
    // empty.
    c.integers(s, at("RemoveADS_Level"), "RemoveADS_Level", kLevel, 1);
    c.list(s, at("FullScreenADS"), "FullScreenADS", [&](const Value& band, const std::string& b) {
        if (!c.isObject(band, b)) return;
        c.integer(band, under(b, "LevelRange"), "LevelRange", kLevel);
        c.integer(band, under(b, "Show_Frequency"), "Show_Frequency", kFrequency);
    });
    c.integer(s, at("BonusWord"), "BonusWord", kCoins);
    if (const Value* video = c.object(s, at("Video"), "Video")) {
        const std::string v = at("Video");
        c.texts(*video, under(v, "PayCountry"), "PayCountry");
        c.integer(*video, under(v, "Pay_TimesPerDay"), "Pay_TimesPerDay", kViewsPerDay);
        c.integer(*video, under(v, "NoPay_TimesPerDay"), "NoPay_TimesPerDay", kViewsPerDay);
    }
    if (const Value* offer = c.object(s, at("SpecialOffer"), "SpecialOffer")) {
        const std::string o = at("SpecialOffer");
        // The flag is a text, so the number 1 is refused by the type check and "2" by this one.
        if (const std::string* t = c.text(*offer, under(o, "TimeLimitation"), "TimeLimitation");
            t && *t != "0" && *t != "1")
            c.problems.push_back(under(o, "TimeLimitation") + " is \"" + *t +
                                 "\", not \"0\" or \"1\"");
        c.integers(*offer, under(o, "Levels"), "Levels", kLevel);
        c.integers(*offer, under(o, "Days"), "Days", kDays, 1);
    }
    c.integer(s, at("SpecialWordcoins"), "SpecialWordcoins", kCoins);
    if (const Value* review = c.object(s, at("Review"), "Review")) {
        const std::string r = at("Review");
        // The same least and most demand exactly three entries, and the message then names a
        // single number.
        c.list(
            *review, under(r, "TypeArr"), "TypeArr",
            [&](const Value& entry, const std::string& e) {
                if (!c.isObject(entry, e)) return;
                c.texts(entry, under(e, "Country"), "Country");
                c.integers(entry, under(e, "Level"), "Level", kLevel);
                c.integers(entry, under(e, "Type"), "Type", kPromptKind);
            },
            kReviewEntries, kReviewEntries);
    }
    c.list(s, at("DailySpin"), "DailySpin", [&](const Value& spin, const std::string& d) {
        if (!c.isObject(spin, d)) return;
        c.range(spin, under(d, "Coins"), "Coins", kCoins);
        c.integer(spin, under(d, "Prob"), "Prob", kWeight);
    });
    if (const Value* update = c.object(s, at("Update"), "Update")) {
        const std::string u = at("Update");
        // Only the US text is required of each popup part. It is the one LanguageTexts::valueFor
        // falls back to, and the other languages are not looked at here.
        if (const Value* popup = c.object(*update, under(u, "Popup"), "Popup"))
            for (const char* part : {"Title", "Content", "Button"})
                if (const Value* texts = c.object(*popup, under(u + ".Popup", part), part))
                    c.text(*texts, under(u + ".Popup." + part, "US"), "US");
        c.list(*update, under(u, "Type"), "Type", [&](const Value& type, const std::string& t) {
            if (!c.isObject(type, t)) return;
            c.integer(type, under(t, "RemindTimes"), "RemindTimes", kReminders);
            c.text(type, under(t, "RemindVersion"), "RemindVersion");
        });
        c.text(*update, under(u, "NewAppID"), "NewAppID");
    }
}

}  // namespace

// A root that is not an object is answered at once, as no member can be looked up in it. Otherwise
// the faults come in the order in which the checks ran.
std::vector<std::string> configProblems(const Value& root) {
    Checker c;
    if (!root.is_object()) return {"the document is not an object"};
    if (const Value* strategies = c.object(root, "Strategies", "Strategies"))
        checkStrategies(c, *strategies, "Strategies");
    return c.problems;
}

}  // namespace Server::Data

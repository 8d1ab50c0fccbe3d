/*
 * Turns server configuration text into typed settings and answers questions about prices, rewards,
 * offers, regions, spins and update reminders from them. Accept checks the text for problems and
 * passes it to Apply, which replaces config only once parsing and mapping have both succeeded, so
 * a refused text leaves the earlier values in force. The constructor registers the object in
 * single. Readers such as HintPrice go through strategies(), which logs an error and gives
 * defaults when no object is registered.
 */
#include "services/new_celue.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/assets/version.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "services/server_config_check.h"

namespace {

std::string_view trim(std::string_view text) {
    // The cast to unsigned char is required: std::isspace is undefined for negative char values,
    // which bytes above 127 can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// An integer with optional surrounding spaces and sign, nothing else.
std::optional<int> parseInt(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12" gives 12, while "12a" and an empty text give
    // nothing.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives at least one part, so callers may read parts[0] even for an empty text; "1,,2" gives "1",
// "" and "2". The views point into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The version as a decimal number times ten: "1.3" is 13. Only major.minor counts, so the
// three-part text "0.1.0" reads as 1.
std::optional<double> versionTimesTen(std::string_view version) {
    // Traced for "1.25": major 1, then 2 * 0.1 and 5 * 0.01 make 1.25, and the result is about
    // 12.5. A text without a dot, such as "2", gives 20.
    std::vector<std::string_view> parts = split(trim(version), '.');
    std::optional<int> major = parseInt(parts[0]);
    if (!major || *major < 0) return std::nullopt;
    double value = *major;
    if (parts.size() > 1) {
        std::string_view minor = parts[1];
        if (minor.empty()) return std::nullopt;
        double scale = 0.1;
        for (char c : minor) {
            if (c < '0' || c > '9') return std::nullopt;
            value += (c - '0') * scale;
            scale /= 10;
        }
    }
    return value * 10;
}

const std::vector<std::string>& countryList(std::size_t index, const char* name) {
    // Static, because the function returns a reference that must stay valid after it ends.
    static const std::vector<std::string> kNone;
    if (NewCelue::single) {
        const auto& entries = NewCelue::single->config.Strategies.Review.TypeArr;
        // Regions are found by position: entry 0 holds the normal ones and entry 1 the rate-pay
        // ones, so the order in the configuration matters.
        if (index < entries.size()) return entries[index].Country;
    }
    engine::log::error(std::string("NewCelue: Review.TypeArr has no entry for ") + name);
    return kNone;
}

}  // namespace

NewCelue::NewCelue() {
    single = this;
}

NewCelue::~NewCelue() {
    // If a newer object has registered itself, destroying the older one must not unregister it.
    if (single == this) single = nullptr;
}

bool NewCelue::Apply(std::string_view text, std::string_view source) {
    engine::json::Result<engine::json::Value> parsed = engine::json::parse(text);
    if (!parsed) {
        engine::log::error("NewCelue: the server configuration from " + std::string(source) +
                           " does not read (" + parsed.error.describe() +
                           "); the previous one stays");
        return false;
    }
    const engine::json::Value& root = *parsed;
    // Stops a document without Strategies before mapping, so it cannot replace a working
    // configuration.
    if (!root.is_object() || !root.contains("Strategies") || root["Strategies"].is_null()) {
        engine::log::warning("NewCelue: the server configuration from " + std::string(source) +
                             " has no Strategies; the previous one stays");
        return false;
    }
    engine::json::Result<Server::Data::ConfigRoot> mapped =
        engine::json::map<Server::Data::ConfigRoot>(root);
    if (!mapped) {
        engine::log::error("NewCelue: the server configuration from " + std::string(source) +
                           " does not map (" + mapped.error.describe() +
                           "); the previous one stays");
        return false;
    }
    // Replaces the whole configuration, so list elements reached earlier through the returned
    // references must not be kept across this call.
    config = std::move(*mapped);
    return true;
}

bool NewCelue::Accept(std::string_view text, std::string_view source) {
    engine::json::Result<engine::json::Value> parsed = engine::json::parse(text);
    // Text that does not parse skips the problem check and goes to Apply, which reports the parse
    // error and returns false.
    if (parsed) {
        const std::vector<std::string> problems = Server::Data::configProblems(*parsed);
        if (!problems.empty()) {
            std::string listed;
            // Gathers all the problems into one log entry, separated by semicolons.
            for (const std::string& problem : problems)
                listed += (listed.empty() ? "" : "; ") + problem;
            engine::log::error("NewCelue: the server configuration from " + std::string(source) +
                               " is refused (" + listed + "); the previous one stays");
            return false;
        }
    }
    return Apply(text, source);
}

Server::Data::Strategies* NewCelue::loaded() {
    return single ? &single->config.Strategies : nullptr;
}

const Server::Data::Strategies& NewCelue::strategies() {
    // Lets callers hold the returned reference even when no configuration object exists.
    static const Server::Data::Strategies kEmpty;
    if (const Server::Data::Strategies* s = loaded()) return *s;
    engine::log::error("NewCelue: the server configuration is read before it is set");
    return kEmpty;
}

int NewCelue::HintPrice() {
    return strategies().HintPrice;
}

int NewCelue::SpecialWordReward() {
    return strategies().SpecialWordcoins;
}

int NewCelue::BounsWordREward() {
    return strategies().BonusWord;
}

std::string NewCelue::specialOfferTimeLimitation() {
    return strategies().SpecialOffer.TimeLimitation;
}

// Changes only the configuration in memory; nothing is stored here, and the next successful Apply
// overwrites it.
void NewCelue::specialOfferTimeLimitation(std::string value) {
    if (Server::Data::Strategies* s = loaded())
        s->SpecialOffer.TimeLimitation = std::move(value);
    else
        engine::log::error("NewCelue: the server configuration is written before it is set");
}

const std::vector<int>& NewCelue::specialOfferShowLevels() {
    return strategies().SpecialOffer.Levels;
}

const std::vector<int>& NewCelue::specialOfferShowDays() {
    return strategies().SpecialOffer.Days;
}

const std::vector<std::string>& NewCelue::NormalCountryList() {
    return countryList(0, "the normal regions");
}

const std::vector<std::string>& NewCelue::RatePayCountryList() {
    return countryList(1, "the rate-pay regions");
}

const std::vector<Server::Data::DailySpin>& NewCelue::DailySpins() {
    return strategies().DailySpin;
}

std::string NewCelue::GetAppid() {
    return strategies().Update.NewAppID;
}

// "10-20" gives 10 and 20, and spaces around the numbers are allowed. Parts after the second are
// ignored, and a leading minus makes the first part empty, so negative lower bounds give nothing.
// The order of the two numbers is not checked.
std::optional<std::pair<int, int>> NewCelue::ParseRange(std::string_view text) {
    std::vector<std::string_view> parts = split(text, '-');
    if (parts.size() < 2) return std::nullopt;
    std::optional<int> low = parseInt(parts[0]);
    std::optional<int> high = parseInt(parts[1]);
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

int NewCelue::RandReward() {
    // -1 marks a bound not yet read. After the first success the parsed range is kept and reused;
    // a failed read stores nothing, so the next call tries again.
    if (RewardMin == -1 || RewardMax == -1) {
        const std::string& text = strategies().Package_reward;
        std::optional<std::pair<int, int>> range = ParseRange(text);
        if (!range) {
            engine::log::error("NewCelue: Package_reward \"" + text + "\" is not a range");
            return 0;
        }
        RewardMin = range->first;
        // "10-20" is kept as 10 and 21.
        RewardMax = range->second + 1;
    }
    return engine::Engine::current()->world().random().range(RewardMin, RewardMax);
}

int NewCelue::getRemindTimes() {
    return getRemindTimes(engine::appVersion());
}

int NewCelue::getRemindTimes(std::string_view version) {
    std::optional<double> v = versionTimesTen(version);
    if (!v) {
        engine::log::error("NewCelue: the app version \"" + std::string(version) +
                           "\" is not a number");
        return 0;
    }
    for (const Server::Data::Type& entry : strategies().Update.Type) {
        // An empty RemindVersion still gives one empty part, which is not a number and ends the
        // whole search with 0.
        for (std::string_view part : split(entry.RemindVersion, ',')) {
            std::optional<int> listed = parseInt(part);
            if (!listed) {
                engine::log::error("NewCelue: RemindVersion \"" + entry.RemindVersion +
                                   "\" is not a list of versions");
                return 0;
            }
            // The tolerance absorbs rounding in the decimal sum. "1.3" comes to about 13 and
            // matches a listed 13, while "1.25" comes to about 12.5 and matches neither 12 nor 13.
            // The first match wins.
            if (std::abs(*v - *listed) < 0.1) return entry.RemindTimes;
        }
    }
    // Reached only when every entry was readable and none listed this version; the stored value
    // under kRemindVersionKey goes back to 0.
    engine::Engine::current()->prefs().setInt(kRemindVersionKey, 0);
    return 0;
}

std::array<std::string, 3> NewCelue::getUpdateContent() {
    const Server::Data::Popup& popup = strategies().Update.Popup;
    return {popup.Title.GetSystemLanguageValue(), popup.Content.GetSystemLanguageValue(),
            popup.Button.GetSystemLanguageValue()};
}

bool NewCelue::SpecialOfferAvailable(double daysSinceInstall) {
    const std::vector<int>& days = specialOfferShowDays();
    if (days.empty()) {
        engine::log::error("NewCelue: SpecialOffer.Days is empty");
        return false;
    }
    // A leading 0 means the offer has no day limit, whatever follows it.
    if (days.front() == 0) return true;
    // One larger limit is enough, so the largest decides: with 3 and 7, day 6.5 is accepted and
    // day 7 is not.
    for (int limit : days)
        if (daysSinceInstall < limit) return true;
    return false;
}

int NewCelue::DailySpinIndex(const std::vector<Server::Data::DailySpin>& spins, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        // Each entry takes a slice ten times its Prob. With Prob 2 and 3 the running sums are 20
        // and 50, so r = 19 picks index 0, r = 20 picks index 1, and r = 50 falls past the end and
        // gives -1.
        sum += spins[i].Prob * 10;
        if (sum > r) return static_cast<int>(i);
    }
    return -1;
}

int NewCelue::DailySpinPrize(engine::Random& random) {
    const std::vector<Server::Data::DailySpin>& spins = DailySpins();
    int index = DailySpinIndex(spins, random.range(0, 100));
    // A draw beyond the listed slices, an empty list and an unreadable Coins text all end at the
    // fixed fallback range below.
    if (index >= 0) {
        const std::string& coins = spins[static_cast<std::size_t>(index)].Coins;
        if (std::optional<std::pair<int, int>> range = ParseRange(coins))
            return random.range(range->first, range->second);
        engine::log::error("NewCelue: DailySpin Coins \"" + coins + "\" is not a range");
    }
    return random.range(50, 65);
}

bool NewCelue::RegionMatches(const std::vector<std::string>& list, std::string_view simRegion) {
    // An empty region is treated as "CN".
    std::string region = simRegion.empty() ? std::string("CN") : std::string(simRegion);
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // List entries carry their own quote characters and are compared exactly, so "us" becomes "US"
    // in quotes and matches only an entry written that way in capitals.
    std::string quoted = "\"" + region + "\"";
    for (const std::string& entry : list)
        if (entry == quoted) return true;
    return false;
}

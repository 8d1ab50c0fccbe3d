/*
 * Turns the command line into an Options value, or into an error message and no value.
 * parseOptions walks the arguments once from left to right, and its local helper fetches the value
 * that follows an option and moves the walk past it. Numbers go through two strict parsers that
 * refuse leftovers and values out of range. Rules that involve several options are checked after
 * the walk, so the order of arguments does not matter for them.
 */
#include "app/options.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace app {

// The level limits here are typed out again in parseOptions, both in the parseLevel calls and in
// the error texts, so a changed range has to be changed in all of these places.
const char* const kUsage =
    "usage: wordgames [--headless] [--seconds N] [--data-dir DIR] [--resources DIR]\n"
    "                 [--input FILE] [--screenshot PATH@SECONDS]... [--riddle-level N]\n"
    "                 [--cross-level N] [--connect-level N] [--search-level N]\n"
    "  --headless             run without a window (for tests and scripts)\n"
    "  --seconds N            headless: stop after N seconds of game time (default 5)\n"
    "  --data-dir DIR         keep the player's data in DIR\n"
    "  --resources DIR        read the game's resources from DIR\n"
    "  --input FILE           play timed pointer and key events from FILE\n"
    "  --screenshot PATH@S    headless: save the screen as a PNG at S seconds\n"
    "  --riddle-level N       after the start-up, open the Riddle level screen at level N "
    "(0-489)\n"
    "  --cross-level N        after the start-up, open the Cross level screen at level N of the\n"
    "                         current Cross language (1 or more; beyond its last level, the "
    "last)\n"
    "  --connect-level N      after the start-up, open the Connect level screen at level N "
    "(0-2914; beyond the language's last level, the last)\n"
    "  --search-level N       after the start-up, open the Search game screen on puzzle N of the\n"
    "                         current puzzle language, counted over all packs from 0 (beyond\n"
    "                         the last puzzle, the last)\n";

namespace {

// Takes the text only if the whole of it is a number: "2.5" gives 2.5, while "5s" stops at the s
// and is refused, as is an empty text. The finite check is needed because from_chars also reads
// "inf" and "nan".
std::optional<double> parseSeconds(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// A level from `first` to `last`.
std::optional<int> parseLevel(const std::string& text, int first, int last) {
    // Both ends are included. A number too big for an int is reported through ec, so it is refused
    // and not cut down to the limit.
    int level = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, level);
    if (ec != std::errc() || ptr != end || level < first || level > last) return std::nullopt;
    return level;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns null with the error set when the arguments end or the next one starts with two
        // dashes, so "--data-dir --headless" is reported as a missing value and not taken as a
        // folder of that name. A single dash passes: "-1" reaches the number parsers, which refuse
        // it as negative.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return nullptr;
            }
            // Advancing the loop's own index keeps the value from being read as an option in the
            // next round.
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.seconds = parseSeconds(*v);
            if (!o.seconds) {
                error = "--seconds needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir" || a == "--resources" || a == "--input") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // An empty argument, as a script passes for an unset quoted variable, would otherwise
            // count as a given path.
            if (v->empty()) {
                error = a + " needs a path";
                return std::nullopt;
            }
            (a == "--data-dir" ? o.dataDir : a == "--resources" ? o.resourceDir : o.inputFile) = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            auto at = v->rfind('@');
            std::optional<double> when =
                at == std::string::npos ? std::nullopt : parseSeconds(v->substr(at + 1));
            if (!when || at == 0) {
                error = "--screenshot needs PATH@SECONDS, not '" + *v + "'";
                return std::nullopt;
            }
            // Repeated screenshots add up, whereas for the options with a single value the last
            // one given wins.
            o.screenshots.push_back({v->substr(0, at), *when});
        } else if (a == "--riddle-level" || a == "--cross-level" || a == "--connect-level") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const bool riddle = a == "--riddle-level", cross = a == "--cross-level";
            // Cross levels count from 1, the other two from 0. Cross has no upper limit here,
            // because its last level depends on the current language, which is not known while
            // parsing.
            const std::optional<int> level = riddle  ? parseLevel(*v, 0, 489)
                                             : cross ? parseLevel(*v, 1, INT_MAX)
                                                     : parseLevel(*v, 0, 2914);
            if (!level) {
                error = a + " needs a level " +
                        (riddle  ? std::string("from 0 to 489")
                         : cross ? std::string("from 1 on")
                                 : std::string("from 0 to 2914")) +
                        ", not '" + *v + "'";
                return std::nullopt;
            }
            (riddle ? o.riddleLevel : cross ? o.crossLevel : o.connectLevel) = *level;
        } else if (a == "--search-level") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const std::optional<int> level = parseLevel(*v, 0, INT_MAX);
            if (!level) {
                error = a + " needs a puzzle from 0 on, not '" + *v + "'";
                return std::nullopt;
            }
            o.searchLevel = *level;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked once all arguments are read, so --headless may also come after the options that need
    // it.
    if (!o.headless && (o.seconds || !o.screenshots.empty())) {
        error = "--seconds and --screenshot need --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app

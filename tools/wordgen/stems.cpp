/*
 * Stems a list of words by running the hunspell program and keeps its raw output in a cache file.
 * The file's name holds a contentKey of all that shapes the answer, so a changed dictionary or
 * word list leads to a new file instead of a stale one. Cached and fresh output both go through
 * parseStemOutput, so they give the same table.
 */
#include "wordgen/stems.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "wordgen/output.h"
#include "wordgen/sources.h"

namespace wordgen {

namespace {

// Bump when the way the table is made changes, so old cache files are not read.
constexpr std::string_view kStemFormat = "stems-1";

// Quotes a path for the shell. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string quoted(const std::string& path) {
    std::string out = "'";
    for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string contentKey(const std::vector<std::string_view>& parts) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::string_view part : parts) {
        for (char c : part) {
            // Without the cast a signed char above 0x7F would be sign-extended and change the
            // upper bits of h too.
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ull;
        }
        h ^= 0xff;  // parts "ab","c" and "a","bc" differ
        h *= 0x100000001b3ull;
    }
    // Sixteen digits and the terminating zero; the padding keeps every key the same length.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

StemTable parseStemOutput(const std::string& text) {
    StemTable table;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        // Creates the word's row before any stem is seen, so a word printed alone is in the table
        // with an empty list.
        std::vector<std::string>& stems = table[std::string(line.substr(0, space))];
        if (space == std::string_view::npos) continue;
        std::string stem(line.substr(space + 1));
        // Repeated stems are kept once, in the order they first appear.
        if (!stem.empty() && std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    }
    return table;
}

std::optional<StemTable> hunspellStems(const std::string& dictionary,
                                       const std::vector<std::string>& words,
                                       const std::filesystem::path& cacheDir) {
    const std::string base = dictionary.substr(0, dictionary.rfind('.'));
    std::optional<std::string> dic = readWholeFile(dictionary);
    std::optional<std::string> aff = readWholeFile(base + ".aff");
    if (!dic || !aff) {
        engine::log::error("Cannot read the spelling dictionary " + dictionary);
        return std::nullopt;
    }
    std::string input;
    // The order of the words is part of the key, so the same words in another order miss the
    // cache.
    for (const std::string& w : words) input += w + "\n";
    const std::string name = std::filesystem::path(base).filename().string();
    const std::filesystem::path cached =
        cacheDir / ("stems-" + name + "-" + contentKey({kStemFormat, *dic, *aff, input}) + ".txt");
    if (std::optional<std::string> text = readWholeFile(cached.string()))
        return parseStemOutput(*text);

    // Two runs of one dictionary may miss the cache side by side.
    static std::atomic<int> runs{0};
    // The process id keeps processes apart, the counter calls within one process.
    const std::string scratch =
        cached.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(runs++);
    const std::filesystem::path in = scratch + ".in";
    const std::filesystem::path out = scratch + ".out";
    if (!writeAtomically(in, input)) return std::nullopt;
    const std::string command = "hunspell -s -i utf-8 -d " + quoted(base) + " < " +
                                quoted(in.string()) + " > " + quoted(out.string()) + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::error_code ec;
    std::filesystem::remove(in, ec);
    // The output is read and both scratch files are removed before the status is checked, so a
    // failed run leaves none behind.
    std::optional<std::string> text = readWholeFile(out.string());
    std::filesystem::remove(out, ec);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !text) {
        engine::log::error("hunspell (package hunspell) did not stem the words of " + dictionary);
        return std::nullopt;
    }
    // Reached only after a clean exit, so output of a failed run is not cached. If this write
    // fails, the stems are given up as well.
    if (!writeAtomically(cached, *text)) return std::nullopt;
    return parseStemOutput(*text);
}

}  // namespace wordgen

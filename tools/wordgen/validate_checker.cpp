/*
 * Gives the checks of the games a common way to load a file, judge a word and report a fault. The
 * loading methods count the files they reach and turn failures into problems, and every problem
 * goes through fail, which limits how many one file may add to the report. Word records are read
 * on first use and kept for later calls. The free functions at the end know nothing of files: they
 * return an answer or a text, and the caller decides where to report it.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "frame/util/zip_compress.h"
#include "wordgen/lexicon.h"
#include "wordgen/ranking.h"
#include "wordgen/sources.h"
#include "wordgen/text.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

// Thousands of copies of one fault say no more than the first few.
constexpr int kProblemsPerFile = 20;

// The level is left out, so the limit in fail covers the whole file and not each level on its own.
std::string fileKey(const Place& place) {
    return place.language.empty() ? place.file : "[" + place.language + "] " + place.file;
}

}  // namespace

void Checker::fail(const Place& place, const std::string& what) {
    const std::string file = fileKey(place);
    // The count goes on rising past the limit, because finish needs the excess: 25 problems give
    // 20 lines and then "5 more problems".
    if (++perFile_[file] > kProblemsPerFile) return;
    std::string line = file;
    if (place.level) line += " level " + std::to_string(*place.level);
    line += ": ";
    line += what;
    report_.problems.push_back(std::move(line));
}

void Checker::finish() {
    for (const auto& [file, count] : perFile_)
        if (count > kProblemsPerFile)
            report_.problems.push_back(file + ": " + std::to_string(count - kProblemsPerFile) +
                                       " more problems");
    // With the counts cleared, a second call adds nothing.
    perFile_.clear();
}

bool Checker::present(const Place& place) {
    if (!engine_.resources().exists(place.file)) {
        fail(place, "missing");
        return false;
    }
    // The file counts as checked although its content is not read here.
    ++report_.filesChecked;
    return true;
}

std::optional<std::string> Checker::plain(const Place& place) {
    std::optional<std::string> text = engine_.resources().loadText(place.file);
    if (!text)
        fail(place, "missing");
    else
        ++report_.filesChecked;
    return text;
}

std::optional<std::string> Checker::zipped(const Place& place) {
    std::optional<std::vector<std::uint8_t>> bytes = engine_.resources().loadBytes(place.file);
    if (!bytes) {
        fail(place, "missing");
        return std::nullopt;
    }
    ++report_.filesChecked;
    const std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Header faults do not stop the check: the archive is still opened, so its content can be
    // judged as well.
    for (const std::string& p : checkLocalHeaders(raw)) fail(place, p);
    std::string text;
    bool opened = false;
    {
        // The reader's own failure lines; the problem below says it better.
        engine::LogCapture quiet;
        opened = ZipCompress::UnzipFile(&*bytes, text);
    }
    if (!opened) {
        fail(place, "does not open with the settings' archive password, or is damaged");
        return std::nullopt;
    }
    // The BOM is reported but stays in the returned text.
    if (text.starts_with("\xEF\xBB\xBF")) fail(place, "starts with a BOM");
    return text;
}

bool Checker::presentInPackage(const Place& place) {
    std::optional<std::filesystem::path> file = engine_.paths().packageFile("/" + place.file);
    // With an error code is_regular_file does not throw, so a path that cannot be examined is
    // reported as missing.
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        fail(place, "missing");
        return false;
    }
    ++report_.filesChecked;
    return true;
}

// Turns the warnings and errors a loader logs into problems of the place. The result is false when
// the loader threw a standard exception; a load that merely logged errors still returns true, and
// the caller may go on with what it loaded.
bool Checker::logged(const Place& place, const std::function<void()>& load) {
    bool finished = true;
    std::vector<engine::LogLine> lines;
    {
        engine::LogCapture capture;
        try {
            load();
        } catch (const std::exception& e) {
            // Logged while the capture is active, so the exception joins the other lines and is
            // reported by the same loop.
            engine::log::error(std::string("does not load: ") + e.what());
            finished = false;
        }
        lines = capture.lines();
    }
    for (const engine::LogLine& line : lines)
        if (line.level != engine::LogLevel::Info) fail(place, line.text);
    return finished;
}

const WordRecords& Checker::records(const Language& letters, const std::string& ranking,
                                    const std::string& blocklist) {
    const std::string key = ranking + "|" + blocklist;
    auto found = records_.find(key);
    if (found != records_.end()) return found->second;
    // The entry is made before the files are read. A missing record is therefore reported on the
    // first call, and later calls get the empty record without a new problem.
    WordRecords& r = records_[key];
    const std::filesystem::path rankFile = rankingRecordFile(recordsDir_, ranking);
    const std::filesystem::path blockFile = blocklistRecordFile(recordsDir_, blocklist);
    std::optional<std::string> rankText = readWholeFile(rankFile.string());
    std::optional<std::map<std::u32string, int>> ranks =
        rankText ? parseRankingRecord(*rankText) : std::nullopt;
    if (ranks)
        r.ranking = std::move(*ranks);
    else
        fail({std::string(letters.code), rankFile.string()},
             "missing or empty: the answers cannot be checked against the ranking");
    if (std::optional<std::string> text = readWholeFile(blockFile.string()))
        r.blocked = parseBlocklist(
            *text, [&](std::u32string_view e) { return blockedSpelling(letters, e); });
    else
        fail({std::string(letters.code), blockFile.string()},
             "missing: the words cannot be checked against the blocklist");
    return r;
}

void Checker::checkAllowed(const Place& place, const WordRecords& records,
                           const std::u32string& word) {
    // The lookup is made in upper case, so the case of the word in the data does not matter.
    if (records.blocked.blocks(toUpper(word)))
        fail(place, "'" + toUtf8(word) + "' is on the blocklist");
}

void Checker::checkAnswer(const Place& place, const WordRecords& records,
                          const std::u32string& word) {
    // An answer must pass the blocklist even when there is no ranking to compare it with.
    checkAllowed(place, records, word);
    if (records.ranking.empty()) return;  // reported once with the record
    auto it = records.ranking.find(toUpper(word));
    // A rank equal to the limit still passes.
    if (it == records.ranking.end())
        fail(place, "'" + toUtf8(word) + "' is not among the ranked answers of its language");
    else if (it->second > kFrequencyListLength)
        fail(place, "'" + toUtf8(word) + "' ranks " + std::to_string(it->second) +
                        ", below the top " + std::to_string(kFrequencyListLength));
}

bool spells(const std::u32string& wheel, const std::u32string& word) {
    std::u32string pool = signatureOf(wheel), need = signatureOf(word);
    // std::includes needs both sides sorted and respects repeats: a pool of AET does not cover
    // ETT, which needs a second T. An empty word is spelled by any wheel.
    return std::includes(pool.begin(), pool.end(), need.begin(), need.end());
}

// Built step by step: g++ 12 at -O3 warns falsely on the chain.
std::string cannotSpell(const std::u32string& letters, const std::string& word) {
    std::string text = "'";
    text += toUtf8(letters);
    text += "' cannot spell '";
    text += word;
    text += "'";
    return text;
}

// Returns the first problem found, or an empty string when the word is fine. The alphabet is
// tested on the upper-case form, so a word that may hold small letters is judged by the same
// letters as the others.
std::string wordProblem(const Language& language, const std::u32string& word, bool mayBeLower) {
    if (word.empty()) return "an empty word";
    for (char32_t c : word)
        if (kForbidden.find(c) != std::u32string_view::npos)
            return "'" + toUtf8(word) + "' holds a separator";
    const std::u32string upperWord = toUpper(word);
    if (!mayBeLower && upperWord != word) return "'" + toUtf8(word) + "' is not upper case";
    for (char32_t c : upperWord)
        if (!isAlphabetLetter(language, c))
            return "'" + toUtf8(word) + "' has a letter outside the alphabet";
    return {};
}

}  // namespace wordgen

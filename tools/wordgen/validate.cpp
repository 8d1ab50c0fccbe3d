/*
 * Runs the checks over one resource root and gathers what they find in a single report. It starts
 * the games' engine, prepares the Cross store once, then goes through Cross and Connect per
 * language, followed by Search, Riddle and the shared files. The checks write through one Checker,
 * whose finish call must come after the last of them because it adds the totals of the problems
 * held back. The engine outlives the Checker's work and is shut down at the end.
 */
#include "wordgen/validate.h"

#include <algorithm>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "engine/core/log.h"
#include "engine/io/dates.h"
#include "wordgen/game_engine.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

// Zip numbers are little-endian: the bytes 34 12 read as 0x1234. The caller makes sure that both
// bytes lie inside the view.
std::uint32_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t le32(std::string_view b, std::size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// The Cross player state and level store, made once: a later language only reloads the store.
void startCross(engine::Engine& games) {
    // Their start-up lines say nothing about the data; each language's load is checked itself.
    engine::LogCapture quiet;
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    if (!data) return;  // each language then reports that the store does not start
    // Not a first run, so the store keeps the language it is given instead of the device's.
    data->SetFirstIn(
        engine::culture::formatDateTime(games.world().clock().nowLocal(), "yyyy-MM-dd HH:mm:ss"));
    ReadPuzzle_Cro::Instance();
}

}  // namespace

std::vector<std::string> checkLocalHeaders(std::string_view archive) {
    std::vector<std::string> problems;
    std::size_t at = 0;
    int entries = 0;
    // The fixed part of a local header is 30 bytes. The walk ends at the first other signature,
    // normally that of the central directory.
    while (at + 30 <= archive.size() && le32(archive, at) == 0x04034b50) {
        const std::uint32_t flags = le16(archive, at + 6);
        const std::uint32_t compressed = le32(archive, at + 18);
        const std::uint32_t size = le32(archive, at + 22);
        const std::uint32_t nameLength = le16(archive, at + 26);
        const std::uint32_t extraLength = le16(archive, at + 28);
        // Bit 3 says that the sizes follow the data in a separate record.
        if ((flags & 0x8) != 0 && compressed == 0 && size == 0)
            problems.push_back("an entry records its sizes only after its data");
        // This value sends the reader to a zip64 field for the true size. Without that size the
        // next header cannot be found, so the walk stops.
        if (compressed == 0xFFFFFFFFu) {
            problems.push_back("an entry needs zip64 sizes");
            break;
        }
        // With a 5-byte name, no extra field and 100 bytes of data the next header is 135 bytes
        // on.
        at += 30 + nameLength + extraLength + compressed;
        ++entries;
    }
    if (entries == 0) problems.push_back("no local file header at the start");
    return problems;
}

ValidationReport validateResources(const std::filesystem::path& root,
                                   const std::vector<std::string>& languageCodes,
                                   const std::filesystem::path& records) {
    ValidationReport report;
    std::unique_ptr<GameEngine> games = GameEngine::open(root);
    if (!games) {
        report.problems.push_back(root.string() + ": the games' engine does not start on it");
        return report;
    }
    Checker checker(games->engine(), report, records);
    auto wanted = [&](std::string_view code) {
        return languageCodes.empty() ||
               std::find(languageCodes.begin(), languageCodes.end(), code) != languageCodes.end();
    };
    startCross(games->engine());
    for (const Language& language : languages()) {
        if (!wanted(language.code)) continue;
        checkCross(checker, language);
        checkConnect(checker, language);
    }
    for (const SearchLanguage& s : searchLanguages())
        if (wanted(s.letters.code)) checkSearch(checker, s);
    if (wanted("us")) checkRiddle(checker);
    // The shared files belong to no language, so a run limited to some languages leaves them out.
    if (languageCodes.empty()) {
        checkConfigs(checker);
        checkLocalization(checker);
    }
    checker.finish();
    {
        engine::LogCapture quiet;  // the games' goodbye lines
        games.reset();
    }
    return report;
}

}  // namespace wordgen

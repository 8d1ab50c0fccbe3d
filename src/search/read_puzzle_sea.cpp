/*
 * Holds the packs of one language in memory and keeps the player's progress for them on disk.
 * Init(language) prefers the progress file and falls back to the read-only pack file, then unlock
 * flags are derived from the times. Changes are made in the list and saveToFile writes the whole
 * of it, under a name taken from the current language, so the list and that language must belong
 * together. An empty list is never written, which protects a progress file that could not be read.
 */
#include "search/read_puzzle_sea.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/xml.h"
#include "frame/state/device_link.h"
#include "frame/state/keepsake_plus.h"
#include "search/earlier_edition.h"
#include "search/pack_file.h"
#include "search/progress_file.h"
#include "search/serch_data.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTransferGameDataKey = "transferGameData";

const engine::Paths* enginePaths() {
    engine::Engine* e = engine::Engine::current();
    if (!e) engine::log::error("ReadPuzzle_Sea: no running engine, the Search packs are not read");
    return e ? &e->paths() : nullptr;
}

std::optional<fs::path> getPlayerDataFilePath(const std::string& fileName) {
    const engine::Paths* paths = enginePaths();
    if (!paths) return std::nullopt;
    return paths->dataFile("/" + ReadPuzzle_Sea::getPlayerDataFileName(fileName));
}

// The first free "<file>.damaged", "<file>.damaged.1", ... beside the file, so an earlier kept
// copy is never overwritten.
fs::path damagedCopyPath(const fs::path& file) {
    fs::path candidate = file;
    candidate += ".damaged";
    std::error_code ec;
    // With ".damaged" and ".damaged.1" present the result is ".damaged.2". A failing check counts
    // as not existing and ends the loop.
    for (int n = 1; fs::exists(candidate, ec); ++n) {
        candidate = file;
        candidate += ".damaged." + std::to_string(n);
    }
    return candidate;
}

// The import's best-time text: not a number counts as 0, which the time setter ignores.
int parseTime(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with anything after the digits is refused as a whole: "95s" gives 0, not 95.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

std::size_t index(int value) {
    // A negative index becomes one far outside every list, so at() reports it.
    return static_cast<std::size_t>(value);
}

}  // namespace

ReadPuzzle_Sea* ReadPuzzle_Sea::Init() {
    _puzzlePackList.clear();
    return this;
}

std::string ReadPuzzle_Sea::getPuzzleFileName(PuzzleLanguage language) {
    switch (language) {
        case PuzzleLanguage::French: return "puzzle_fr.pack";
        case PuzzleLanguage::German: return "puzzle_de.pack";
        case PuzzleLanguage::Spain: return "puzzle_es.pack";
        case PuzzleLanguage::Portuguesa: return "puzzle_pt.pack";
        // Korean lands here as well, as does any value without a case.
        default: return "puzzle_en.pack";
    }
}

std::string ReadPuzzle_Sea::getPlayerDataFileName(const std::string& fileName) {
    // The prefix keeps progress apart from the pack it came from: puzzle_fr.pack is saved as
    // playerData_puzzle_fr.pack, so each pack file has a progress file of its own.
    return "playerData_" + fileName;
}

void ReadPuzzle_Sea::Init(PuzzleLanguage language) {
    _currentPuzzleLanguage = language;
    const std::string fileName = getPuzzleFileName(language);
    // Cleared before loading, so a failure leaves an empty list and not the packs of the previous
    // language under the new language's name.
    _puzzlePackList.clear();
    switch (loadPlayerData(fileName)) {
        case PlayerData::Loaded: updateRunTimeData(); return;
        // The player's file is still there: starting afresh would lose it at the next save.
        case PlayerData::Unreadable: return;
        case PlayerData::None: break;
    }
    _puzzlePackList = getPuzzlePacks(fileName);
    // The progress file is made by the first save, not here.
    if (!_puzzlePackList.empty()) {
        PuzzlePack& first = _puzzlePackList.front();
        // With no progress yet, the first puzzle of the first pack is the one place to start.
        first.CanPlay = true;
        if (!first.Puzzles().empty()) first.Puzzles().front().CanPlay = true;
    }
}

ReadPuzzle_Sea::PlayerData ReadPuzzle_Sea::loadPlayerData(const std::string& fileName) {
    std::optional<fs::path> path = getPlayerDataFilePath(fileName);
    if (!path) return PlayerData::None;
    std::optional<std::string> text = engine::readFile(*path);
    if (!text) {
        std::error_code ec;
        // Only a check that succeeds and finds no file means there is no progress. If the check
        // itself fails, the file may well exist, so it is treated as unreadable.
        if (!fs::exists(*path, ec) && !ec) return PlayerData::None;
        // A read that fails (no free descriptor, an I/O error) says nothing about the content.
        engine::log::error("Search progress file '" + path->string() +
                           "' cannot be read; it is left as it is and no packs are loaded");
        return PlayerData::Unreadable;
    }
    engine::xml::Parsed parsed = engine::xml::parse(*text);

    std::string problem;
    if (parsed) {
        if (std::optional<Glimmerash> data = search::fromProgressXml(*parsed.document, problem)) {
            // The list is replaced only once the whole file has been read, so a damaged file
            // leaves no partial packs behind.
            _puzzlePackList = std::move(data->PuzzlePacks);
            return PlayerData::Loaded;
        }
    } else {
        problem = parsed.error.describe();
    }
    // Set the damaged file aside rather than overwrite it at the next save: whatever it still
    // holds stays there for a look, and this language starts from its pack file.
    fs::path keep = damagedCopyPath(*path);
    std::error_code ec;
    // The rename can fail; loading goes on from the pack file either way, and the log tells which
    // case it was.
    fs::rename(*path, keep, ec);
    if (ec)
        engine::log::warning("Search progress file '" + path->string() + "' is damaged (" +
                             problem + ") and could not be set aside (" + ec.message() +
                             "); its packs start from the pack file");
    else
        engine::log::warning("Search progress file '" + path->string() + "' is damaged (" +
                             problem + "); it is kept as '" + keep.string() +
                             "' and its packs start from the pack file");
    return PlayerData::None;
}

std::vector<PuzzlePack> ReadPuzzle_Sea::getPuzzlePacks(const std::string& fileName) const {
    const engine::Paths* paths = enginePaths();
    if (!paths) return {};
    std::optional<fs::path> path = paths->packageFile("puzzles/" + fileName);
    if (!path) return {};
    std::optional<std::string> text = engine::readFile(*path);
    if (!text) {
        engine::log::error("Search pack file '" + path->string() + "' cannot be read");
        return {};
    }
    std::vector<PuzzlePack> packs = search::parsePackFile(*text, path->string());
    // An empty result is still returned; the caller then has no packs, and saveToFile refuses to
    // write.
    if (packs.empty())
        engine::log::error("Search pack file '" + path->string() + "' has no puzzles");
    return packs;
}

// Only ever sets flags: a stored unlock and a solved puzzle stay playable whatever the walk
// reaches.
void ReadPuzzle_Sea::updateRunTimeData() {
    for (PuzzlePack& pack : _puzzlePackList) {
        for (Puzzle& puzzle : pack.Puzzles()) {
            // The flags are set before the time is tested, so the first unsolved puzzle is
            // playable too. Times of 12, 8, 0, 0 unlock the first three puzzles and the walk stops
            // there. The next pack is reached only when every puzzle before it is solved.
            pack.CanPlay = true;
            puzzle.CanPlay = true;
            if (puzzle.Time() <= 0) return;
        }
    }
}

std::vector<std::string>& ReadPuzzle_Sea::GetPuzzles(int groupIndex, int childIndex) {
    // Both indexes are checked by at(), which throws std::out_of_range. The reference points into
    // the list, so it must not be kept across an Init, which clears the list.
    return _puzzlePackList.at(index(groupIndex)).Puzzles().at(index(childIndex)).Words();
}

int ReadPuzzle_Sea::GetBestTime(int groupIndex, int childIndex) const {
    return _puzzlePackList.at(index(groupIndex)).Puzzles().at(index(childIndex)).Time();
}

std::vector<Puzzle>* ReadPuzzle_Sea::GetPuzzles(const std::string& packName) {
    for (PuzzlePack& pack : _puzzlePackList)
        if (pack.Name == packName) return &pack.Puzzles();
    return nullptr;
}

void ReadPuzzle_Sea::saveBestTime(int groupIndex, int childIndex, int gameTime) {
    // No comparison with the stored time is made: a positive time replaces it, while 0 or less
    // leaves it as it was.
    _puzzlePackList.at(index(groupIndex)).Puzzles().at(index(childIndex)).Time(gameTime);
    // Comes after the new time, which may unlock the next puzzle or pack, and before the save,
    // because pack flags are part of the file.
    updateRunTimeData();
    saveToFile();
}

bool ReadPuzzle_Sea::saveToFile() {
    std::optional<fs::path> path = getPlayerDataFilePath(getPuzzleFileName(_currentPuzzleLanguage));
    if (!path) return false;
    // No packs loaded (an unreadable progress or pack file): writing would replace the player's
    // file with one that holds nothing.
    if (_puzzlePackList.empty()) {
        engine::log::warning("Search progress file '" + path->string() +
                             "' is not written: no packs are loaded");
        return false;
    }
    Glimmerash data;
    data.PuzzlePacks = _puzzlePackList;
    if (!engine::xml::save(search::toProgressXml(data), *path)) {
        engine::log::error("Search progress file '" + path->string() + "' was not written");
        return false;
    }
    return true;
}

void ReadPuzzle_Sea::GetNextPuzzle(int& groupIndex, int& childIndex) {
    // Throws for a group outside the list, and so for an empty list, which is why back() further
    // down has an element to return.
    const PuzzlePack& pack = _puzzlePackList.at(index(groupIndex));
    // With packs of 3 and 2 puzzles, (0, 1) becomes (0, 2), (0, 2) becomes (1, 0), and (1, 1)
    // stays where it is, the last puzzle of all.
    if (childIndex < pack.GetSize() - 1) {
        ++childIndex;
    } else if (groupIndex < static_cast<int>(_puzzlePackList.size()) - 1) {
        ++groupIndex;
        childIndex = 0;
        _puzzlePackList[index(groupIndex)].CanPlay = true;
        // The pack's unlock is stored in the progress file, so it is saved at once.
        saveToFile();
    } else {
        engine::log::info("SearchGameFinished");
        groupIndex = static_cast<int>(_puzzlePackList.size()) - 1;
        childIndex = _puzzlePackList.back().GetSize() - 1;
    }
}

int ReadPuzzle_Sea::GetLevel() const {
    int level = 0;
    // Adds the sizes of the packs before the current one: with packs of 20, group 1 and child 4
    // give 24, a position counted from 0. The second condition stops the sum at the end of a
    // shorter list.
    for (int i = 0; i < SerchData::GroupIndex && i < static_cast<int>(_puzzlePackList.size()); ++i)
        level += _puzzlePackList[index(i)].GetSize();
    return level + SerchData::ChildIndex;
}

void ReadPuzzle_Sea::updatePuzzleTime(const std::string& packName, const std::string& puzzleName,
                                      const std::string& time) {
    engine::log::info("update pack:" + packName + ", puzzle:" + puzzleName + ", time:" + time);
    if (time.empty()) return;
    const int seconds = parseTime(time);
    // Goes through all packs and puzzles without stopping at a match, so repeated names are all
    // updated. The change stays in memory until something calls saveToFile.
    for (PuzzlePack& pack : _puzzlePackList) {
        if (pack.Name != packName) continue;
        for (Puzzle& puzzle : pack.Puzzles())
            if (puzzle.Name == puzzleName) puzzle.Time(seconds);
    }
}

bool ReadPuzzle_Sea::playerDataFileExist(const std::string& fileName) const {
    std::optional<fs::path> path = getPlayerDataFilePath(fileName);
    std::error_code ec;
    // A missing path or a failing check both answer false.
    return path && fs::exists(*path, ec);
}

// Brings best times over by position: the file's i-th list belongs to the i-th pack, its j-th text
// to the j-th puzzle. Each imported language is loaded through Init, so afterwards the list and
// the current language are those of the last file imported, and another language needs its own
// Init.
void ReadPuzzle_Sea::transferGameData() {
    if (KeepsakePlus::GetBool(kTransferGameDataKey, false)) return;

    // The earlier edition named its third file after Korean, but it held the German puzzles.
    struct EarlierFile {
        const char* name;
        PuzzleLanguage language;
    };
    constexpr std::array<EarlierFile, 3> kFiles{{
        {"puzzle_lang_en", PuzzleLanguage::English},
        {"puzzle_lang_fr", PuzzleLanguage::French},
        {"puzzle_lang_kr", PuzzleLanguage::German},
    }};

    if (search::EarlierEdition* edition = search::earlierEdition()) {
        engine::AndroidRuntime* android = frame::DeviceLink::android();
        const std::string activity = android ? android->currentActivity() : std::string();
        for (const EarlierFile& file : kFiles) {
            if (!edition->isFileExist(activity, file.name)) continue;
            std::optional<std::vector<std::vector<std::string>>> times =
                edition->readBestTimes(activity, file.name);
            if (!times) continue;
            // Loads existing progress where there is some, so the imported times are laid over it
            // and the other puzzles keep theirs.
            Init(file.language);
            for (std::size_t i = 0; i < times->size() && i < _puzzlePackList.size(); ++i) {
                std::vector<Puzzle>& puzzles = _puzzlePackList[i].Puzzles();
                const std::vector<std::string>& packTimes = (*times)[i];
                for (std::size_t j = 0; j < packTimes.size() && j < puzzles.size(); ++j)
                    if (!packTimes[j].empty()) puzzles[j].Time(parseTime(packTimes[j]));
            }
            engine::log::info(std::string("Search best times imported from ") + file.name);
            // Saved inside the loop, because the next Init clears the list. The unlock walk is not
            // run here; it runs when this file is next loaded.
            saveToFile();
        }
    }
    // Set even when no earlier edition was found or a file gave no times, so the import is tried
    // only once.
    KeepsakePlus::SetBool(kTransferGameDataKey, true);
}

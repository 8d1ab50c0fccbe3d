/*
 * Loads the level data of the current Cross language and answers lookups on it. Init() settles the
 * languages first, then reads the two keyed word lists and the packs at once, while the levels
 * wait until ensureLevels() is first called. ReadLevel() finds a level by its order number, copies
 * it and uses its wheel letters as the key into the bonus list; GetSpecialWord() builds on it for
 * the star list. The pack methods work on _packLevels, whose level ranges LoadPackItems() derives
 * by adding up the package sizes.
 */
#include "cross/model/read_puzzle_cro.h"

#include <array>

#include "cross/model/chapeter.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_level_resource_path.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/util/zip_compress.h"

namespace {

// Falls back to US while the data manager does not exist, so the level limit can be asked for
// early.
vx_LanguageType currentLanguage() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    return data ? data->languageType() : vx_LanguageType::US;
}

}  // namespace

int ReadPuzzle_Cro::maxLevel() {
    return maxLevelOf(currentLanguage());
}

int ReadPuzzle_Cro::maxLevelOf(vx_LanguageType language) {
    // The position is the language's numeric value, so the order must follow the enum. Value 0
    // gives 1955, 16 gives 646 and 17 falls to the default 485; a longer table needs the bound
    // below raised with it.
    static constexpr std::array<int, 17> kMaxLevel{1955, 1475, 1335, 485, 1085, 485,  485, 485, 885,
                                                   935,  485,  985,  945, 945,  1345, 485, 646};
    int index = static_cast<int>(language);
    if (index < 0 || index > 16) return 485;
    return kMaxLevel[static_cast<std::size_t>(index)];
}

std::string ReadPuzzle_Cro::readZipTxt(const std::string& path) {
    std::string text;
    // A failure leaves the text empty; the zip reader has logged why.
    ZipCompress::UnzipFile(path, text);
    return text;
}

// Both failures return an empty level set, so the caller needs no error path: every later lookup
// just finds nothing. The `where` text serves the log messages.
vx_LevelData ReadPuzzle_Cro::ParseLevels(std::string_view json, std::string_view where) {
    if (json.empty()) {
        engine::log::warning("vx_LevelData: no level text at " + std::string(where));
        return {};
    }
    engine::json::Result<vx_LevelData> levels = engine::json::read<vx_LevelData>(json);
    if (!levels) {
        engine::log::error("vx_LevelData: the levels at " + std::string(where) +
                           " cannot be read: " + levels.error.describe());
        return {};
    }
    return std::move(*levels);
}

std::map<std::string, std::string> ReadPuzzle_Cro::ParseKeyedLines(std::string_view text) {
    std::map<std::string, std::string> map;
    std::size_t at = 0;
    while (at < text.size()) {
        // Either line-end character closes a line, so "\r\n" yields an extra empty line, which has
        // no '-' and is skipped. For "abc-x;y-3" the key is "abc" and the value "x;y"; "abc-" is
        // dropped for its empty value.
        std::size_t end = text.find_first_of("\r\n", at);
        // The last line may lack a line end; it then runs to the end of the text, and `at` moves
        // past the end and stops the loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t dash = line.find('-');
        if (dash == std::string_view::npos) continue;
        std::string_view value = line.substr(dash + 1);
        value = value.substr(0, value.find('-'));
        if (value.empty()) continue;
        map.insert_or_assign(std::string(line.substr(0, dash)), std::string(value));
    }
    return map;
}

vx_LevelData ReadPuzzle_Cro::LoadLevels() {
    engine::log::info("vx_LevelData LoadLevels!!!!!!");
    const std::string path = vx_LevelResourcePath::LevelPath();
    return ParseLevels(readZipTxt(path), path);
}

void ReadPuzzle_Cro::Init() {
    // The language steps come before the loads, which are made for the language they settle.
    if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance())
        data->CrossLanguageInit();
    if (connectLanguageInit) connectLanguageInit();
    // Flag, levels and index are reset together: the index holds positions in the old level list,
    // and try_emplace would keep those stale positions after a reload.
    _levelsLoaded = false;
    _levelData = {};
    _levelByOrder.clear();
    _extraWordsDictionary = ParseKeyedLines(readZipTxt(vx_LevelResourcePath::BonusWordPath()));
    engine::log::info("LoadPackItems~~~11111");
    _specialWordsDictionary = ParseKeyedLines(readZipTxt(vx_LevelResourcePath::SpecialWordPath()));
    LoadPackItems();
}

void ReadPuzzle_Cro::ensureLevels() const {
    if (_levelsLoaded) return;
    // Set before loading, so a failed load is not repeated on each lookup; the store stays empty
    // until Init() clears the flag.
    _levelsLoaded = true;
    _levelData = LoadLevels();
    // When two levels carry the same order, try_emplace keeps the position of the earlier one.
    for (std::size_t i = 0; i < _levelData.LevelItems.size(); ++i)
        _levelByOrder.try_emplace(_levelData.LevelItems[i].order, i);
}

const vx_LevelData& ReadPuzzle_Cro::levelData() const {
    ensureLevels();
    return _levelData;
}

void ReadPuzzle_Cro::LoadPackItems() {
    const std::string path = vx_LevelResourcePath::ChapterPath();
    // Cleared before the read, so a missing or damaged chapter list leaves no packs rather than
    // those of the former language.
    _packItems.clear();
    _packLevels.clear();
    engine::Engine* e = engine::Engine::current();
    std::optional<std::string> text = e ? e->resources().loadText(path) : std::nullopt;
    engine::log::info("vx_LevelResourcePath.ChapterPath: " + path);
    if (!text) {
        engine::log::error("ReadPuzzle_Cro: no chapter list at " + path);
        return;
    }
    engine::json::Result<std::vector<Chapeter>> chapters =
        engine::json::read<std::vector<Chapeter>>(*text);
    if (!chapters) {
        engine::log::error("ReadPuzzle_Cro: the chapter list at " + path +
                           " cannot be read: " + chapters.error.describe());
        return;
    }
    // Levels are numbered through all chapters, starting at 1. Packages of 10 and 20 levels give
    // start orders 1 and 11, and the next pack starts at 31.
    int sum = 0;
    for (const Chapeter& chapter : *chapters) {
        vx_PackItem item;
        item.name = chapter.ChapterName;
        for (const Package& package : chapter.Packages) {
            auto pack = std::make_shared<PackLevel>();
            pack->name = package.Name;
            pack->startOrder = sum + 1;
            pack->levelCount = package.Count;
            // Taken before the push, so the index equals the pack's position in _packLevels,
            // across chapters; GetPackLevel() relies on that.
            pack->index = static_cast<int>(_packLevels.size());
            sum += package.Count;
            // The chapter and the flat list share one PackLevel object, so a change through either
            // is seen in both.
            item.PackLevels.push_back(pack);
            _packLevels.push_back(std::move(pack));
        }
        _packItems.push_back(std::move(item));
    }
}

void ReadPuzzle_Cro::LanguageChanged() {
    engine::log::info("LM Init");
    Init();
}

std::unique_ptr<LevelItem> ReadPuzzle_Cro::ReadLevel(int level) {
    // Only the upper end is capped; zero or a negative number goes to the lookup as it is and
    // normally ends in null.
    level = std::min(level, maxLevel());
    ensureLevels();
    auto found = _levelByOrder.find(level);
    // Returning here leaves moreW as the previous successful read set it.
    if (found == _levelByOrder.end()) return nullptr;
    const LevelItem& stored = _levelData.LevelItems[found->second];
    // The caller gets its own object, so playing the level does not alter the stored one.
    auto copy = std::make_unique<LevelItem>(stored.dataCopy());
    auto bonus = _extraWordsDictionary.find(stored.words);
    moreW = bonus == _extraWordsDictionary.end() ? std::nullopt
                                                 : std::optional<std::string>(bonus->second);
    copy->Language = currentLanguage();
    return copy;
}

std::optional<std::string> ReadPuzzle_Cro::GetSpecialWord(int level) {
    std::unique_ptr<LevelItem> item = ReadLevel(level);
    if (!item) {
        engine::log::error("ReadPuzzle_Cro.GetSpecialWord: no level " + std::to_string(level));
        return std::nullopt;
    }
    auto star = _specialWordsDictionary.find(item->words);
    if (star == _specialWordsDictionary.end()) return std::nullopt;
    return star->second;
}

std::shared_ptr<PackLevel> ReadPuzzle_Cro::GetPackLevel(int page) {
    engine::log::info("GetPackLevel");
    engine::log::info("packLevels.Count:" + std::to_string(_packLevels.size()));
    if (_packLevels.empty()) {
        engine::log::error("ReadPuzzle_Cro.GetPackLevel: there are no packs");
        return nullptr;
    }
    // A page past the end takes the last pack's index, which is its position; a negative page is
    // refused below.
    if (page >= static_cast<int>(_packLevels.size())) page = _packLevels.back()->index;
    if (page < 0) {
        engine::log::error("ReadPuzzle_Cro.GetPackLevel: no pack " + std::to_string(page));
        return nullptr;
    }
    return _packLevels[static_cast<std::size_t>(page)];
}

int ReadPuzzle_Cro::GetPackLevelCount(int pack, int& startCount) const {
    if (pack > static_cast<int>(_packLevels.size())) pack = 1;
    // Set before the check, so the caller has a defined value on the failure path too.
    startCount = 0;
    if (pack < 0 || pack >= static_cast<int>(_packLevels.size())) {
        engine::log::error("ReadPuzzle_Cro.GetPackLevelCount: no pack " + std::to_string(pack));
        return 0;
    }
    const PackLevel& p = *_packLevels[static_cast<std::size_t>(pack)];
    startCount = p.startOrder;
    return p.levelCount;
}

// Ranges include both ends: with packs of 10 and 20 levels, level 11 fails 1 to 10 and matches 11
// to 30, giving index 1. Level 31, or 0, matches neither and gives 2.
int ReadPuzzle_Cro::GetPackByLevel(int level) const {
    for (const auto& pack : _packLevels)
        if (level >= pack->startOrder && level <= pack->startOrder + pack->levelCount - 1)
            return pack->index;
    return static_cast<int>(_packLevels.size());
}

std::vector<std::shared_ptr<PackLevel>> ReadPuzzle_Cro::GetPlayedPackLevels(int level) const {
    std::vector<std::shared_ptr<PackLevel>> played;
    for (const auto& pack : _packLevels) {
        // Added before the test, so the pack holding the level is part of the result.
        played.push_back(pack);
        if (level >= pack->startOrder && level <= pack->startOrder + pack->levelCount - 1)
            return played;
    }
    return played;
}

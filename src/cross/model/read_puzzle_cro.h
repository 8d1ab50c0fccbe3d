#pragma once
// The Cross level store of the current Cross language: the levels, the bonus-word and star-word
// lists keyed by a level's wheel letters, and the chapters and packs. It hands out fresh copies of
// levels, and answers the playable levels of a language and which pack holds a level.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cross/model/level_item.h"
#include "cross/model/vx_level_data.h"
#include "cross/model/vx_pack_item.h"
#include "frame/state/language_type.h"
#include "frame/util/singleton.h"

class ReadPuzzle_Cro : public kxUtil::vx_SingletonMono<ReadPuzzle_Cro> {
    ENGINE_COMPONENT("ReadPuzzle_Cro", "ReadPuzzle_Cro")

public:
    // Playable levels of the current Cross language.
    static int maxLevel();
    // Playable levels of a language; 485 for any value outside 0 to 16.
    static int maxLevelOf(vx_LanguageType language);

    // Settles the Connect language as part of Init; the Connect game installs it, since the frame
    // cannot reach the Connect reader.
    static inline std::function<void()> connectLanguageInit;

    // The bonus words (";"-separated) of the level ReadLevel returned last; none when its wheel
    // letters have no bonus line.
    static inline std::optional<std::string> moreW;

    // The text inside the zipped resource at the path; "" when it cannot be read.
    static std::string readZipTxt(const std::string& path);

    // Level JSON to levels; damaged text gives no levels, with an error logged.
    static vx_LevelData ParseLevels(std::string_view json, std::string_view where);
    // One KEY-VALUE line list to its map: the text before the first '-' is the key, the text up to
    // the next '-' the value; lines without a value are skipped, a later key replaces an earlier.
    static std::map<std::string, std::string> ParseKeyedLines(std::string_view text);

    // Logs "LM Init" and loads everything again for the current language.
    void LanguageChanged();

    // A fresh copy of the level (a number above maxLevel reads maxLevel); null when no level
    // carries the number. Sets moreW.
    std::unique_ptr<LevelItem> ReadLevel(int level);
    // The star word of the level, through ReadLevel (so it sets moreW too).
    std::optional<std::string> GetSpecialWord(int level);

    // The chapters in file order (the menus read them under both names).
    const std::vector<vx_PackItem>& GetPackItems() const { return _packItems; }
    const std::vector<vx_PackItem>& packItems() const { return _packItems; }
    // The pack at `page`, the last pack for a page beyond it; null (logged) when there are none.
    std::shared_ptr<PackLevel> GetPackLevel(int page);
    // Level count and first level of the pack; a pack above the pack count reads as pack 1.
    // An index with no pack gives 0 and 0, logged.
    int GetPackLevelCount(int pack, int& startCount) const;
    // The index of the pack holding the level; the pack count when none does.
    int GetPackByLevel(int level) const;
    // The packs up to and including the one holding the level; all packs when none does.
    std::vector<std::shared_ptr<PackLevel>> GetPlayedPackLevels(int level) const;

    // Parsed on first use: the start-up makes this store, but only a Cross screen reads levels.
    const vx_LevelData& levelData() const;

    // Loads everything for the current language.
    void Init() override;

private:
    static vx_LevelData LoadLevels();
    void LoadPackItems();

    void ensureLevels() const;

    mutable bool _levelsLoaded = false;
    mutable vx_LevelData _levelData;
    mutable std::unordered_map<int, std::size_t> _levelByOrder;  // the first level of each number
    std::map<std::string, std::string> _extraWordsDictionary;
    std::map<std::string, std::string> _specialWordsDictionary;
    std::vector<vx_PackItem> _packItems;
    std::vector<std::shared_ptr<PackLevel>> _packLevels;
};

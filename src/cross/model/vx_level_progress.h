#pragma once
// The Cross play that outlives the level screen, kept in the preferences store under per-language
// keys: the unfinished level's found words and hinted letters, the collected letters of the star
// word, and the bonus words found in the level in play. The player state's operations of the same
// names hand over to these.

#include <string>
#include <vector>

#include "cross/model/level_item.h"
#include "frame/state/language_type.h"

namespace Model {

class vx_LevelProgress {
public:
    // Stored under the level's own language: "12|CAT,1.0.0;ACT,0.0.0e".
    static void SetLastPlayData(LevelItem* levelItem);
    // Reads the current language's entry into a fresh level copy; an entry of another level is
    // deleted when `deleteOther` is true.
    static void GetLastPlayData(LevelItem& levelItem, bool deleteOther);
    static void ClearLastPlayData(vx_LanguageType languageType);
    // "PEARL|1.0.0.1.0" under the current language.
    static void SetLastSpecailWordFound(PuzzleItem& item);
    static std::vector<bool> GetLastSpecailWordFound(const std::string& specialWord);
    // "12|ZIP,OAK" under the level's own language; nothing without found bonus words.
    static void SetLastBonusWordFound(const LevelItem& levelItem);
    static void GetLastBonusWordFound(LevelItem& levelItem);
};

}  // namespace Model

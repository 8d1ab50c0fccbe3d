#pragma once
// The resource paths of the Cross level data of the current Cross language.

#include <string>

class vx_LevelResourcePath {
public:
    // Zipped level JSON, bonus-word and star-word lists; the chapter list is plain JSON.
    static std::string LevelPath();
    static std::string BonusWordPath();
    static std::string SpecialWordPath();
    static std::string ChapterPath();
};

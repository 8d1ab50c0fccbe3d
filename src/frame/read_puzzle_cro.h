#pragma once
// The Cross level store, as far as the player state needs it: the number of playable levels of
// the current Cross language.

#include "frame/language_type.h"

class ReadPuzzle_Cro {
public:
    // Playable levels of the current Cross language.
    static int maxLevel();
    // Playable levels of a language; 485 for any value outside 0 to 16.
    static int maxLevelOf(vx_LanguageType language);
};

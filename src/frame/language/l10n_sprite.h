#pragma once
// The pictures with lettering in the current game's language: one per-language sprite bundle of
// the app package's files folder (named by ShareClass::languestr), looked up by sprite name. Only
// the bundle of the last Init is held.

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

class L10NSprite {
public:
    static inline std::map<std::string, engine::SpritePtr, std::less<>> LangueSpritedir;

    // Loads the bundle of language `Language` (0 to 16) in place of the one held. An index without
    // a bundle, or a bundle that cannot be read, is logged and keeps the sprites held.
    static void Init(int Language);
    // The sprite of that name; none, with the name logged as an error, when the set lacks it.
    static engine::SpritePtr GetLanguesprite(std::string_view name);
};

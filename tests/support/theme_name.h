#pragma once
// A theme's name as the image tests write it in their picture and test names.

#include <string>

#include "frame/state/theme.h"

namespace enginetest {

inline std::string themeName(Theme theme) {
    return theme == Theme::Space ? "Space" : "Ocean";
}

}  // namespace enginetest

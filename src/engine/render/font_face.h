#pragma once
// The script families text is drawn in, each with its own font face.

#include <cstddef>

namespace engine {

// Latin also draws Cyrillic and Greek; Japanese draws kana, kanji and full-width punctuation.
enum class FontFace { Latin, Thai, Japanese };
inline constexpr std::size_t kFontFaceCount = 3;

}  // namespace engine

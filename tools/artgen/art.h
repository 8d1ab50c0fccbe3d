#pragma once
// The pictures of the games: the six sprite sheets (icons drawn from shapes) and the per-language
// sprite bundles (lettered banners), ready to be written as PNG atlases and zips.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/raster.h"

namespace artgen {

// The pictures are drawn with the engine's rasterizer, the one the scenes draw their sprites with.
using Canvas = engine::Raster;
using Rgba = engine::RasterColor;

struct NamedPicture {
    std::string name;
    Canvas picture;
};

struct Sheet {
    std::string path;  // resource path without extension ("Sprite/Tree")
    std::vector<NamedPicture> sprites;
};

std::vector<Sheet> spriteSheets();

// One sheet as an atlas: the picture and the frame list JSON the sprite library reads.
struct Atlas {
    Canvas picture;
    std::string frames;
};
Atlas packAtlas(const Sheet& sheet);

// Renders UTF-8 text into an alpha mask with the font file; empty when the font is missing.
struct TextMask {
    std::vector<std::uint8_t> coverage;
    int width = 0, height = 0;
};
class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    bool ready() const { return ready_; }
    TextMask render(const std::string& text, const std::string& fontFile, int fontIndex, int size);

private:
    bool ready_ = false;
};

// The 13 lettered pictures of language n (0 = English ... 16 = Thai), named as the games look
// them up ("jiangli1-n", "Game-bonus-n", "DailyBonus-0-n", ...).
std::vector<NamedPicture> languageBundle(int language, TextRenderer& text);
// The bundle file names ("English" ... "Thailand").
const std::vector<std::string>& bundleNames();

}  // namespace artgen

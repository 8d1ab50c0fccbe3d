/*
 * Draws letters over a picture of plain blocks. The returned painter first has
 * paintAskFriendBlocks make the image, then passes each letter cell and each non-blank key to
 * drawLetter, which renders the glyph with SDL_ttf and blends it into the RGB bytes. A letter that
 * cannot be rendered is left out and the picture is still returned.
 */
#include "engine/render/ask_friend_painter.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/io/text.h"
#include "engine/render/fonts.h"

namespace engine {
namespace {

struct Ink {
    std::uint8_t r, g, b;
};

// One letter centred in the block, blended over what is there.
void drawLetter(Fonts& fonts, ScreenPixels& image, AskFriendBlock block, char32_t letter, Ink ink) {
    const FontFace face = fonts.faceFor(letter, FontFace::Latin).value_or(FontFace::Latin);
    // Two thirds of the block leaves a margin: a side of 30 gives size 20.
    TTF_Font* font = fonts.font(face, block.side * 2 / 3, FontStyle::Bold);
    if (!font) return;
    const std::string utf8 = culture::toUtf8(letter);
    // Rendered in white because only the alpha is used, as coverage; the colour comes from ink.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) return;
    // The glyph may be larger than the block, making the offset negative, so rows and columns
    // outside the image are skipped below.
    const int left = block.x + (block.side - argb->w) / 2;
    const int top = block.y + (block.side - argb->h) / 2;
    for (int y = 0; y < argb->h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= image.height) continue;
        // Rows are stepped by pitch, which can be wider than the pixels in a row.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int column = left + x;
            if (column < 0 || column >= image.width) continue;
            const float a = static_cast<float>(source[x] >> 24) / 255.f;
            if (a <= 0) continue;
            std::uint8_t* p =
                &image.rgb[(static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(column)) *
                           3];
            // Moves each channel towards the ink by a: from 200 to 255 with alpha 51, a is 0.2 and
            // the result 211.
            p[0] = static_cast<std::uint8_t>(p[0] + (ink.r - p[0]) * a);
            p[1] = static_cast<std::uint8_t>(p[1] + (ink.g - p[1]) * a);
            p[2] = static_cast<std::uint8_t>(p[2] + (ink.b - p[2]) * a);
        }
    }
    SDL_FreeSurface(argb);
}

}  // namespace

AskFriendPainter askFriendLetterPainter(std::shared_ptr<Fonts> fonts) {
    // The captured shared_ptr keeps the fonts alive as long as the painter.
    return [fonts](const AskFriendPicture& picture) -> std::optional<ScreenPixels> {
        ScreenPixels image = paintAskFriendBlocks(picture);
        if (!fonts) return image;
        for (const auto& [at, cell] : picture.cells)
            if (cell.kind == AskFriendPicture::CellKind::Letter && cell.letter != 0)
                drawLetter(*fonts, image, askFriendCellBlock(at.first, at.second), cell.letter,
                           {28, 52, 96});
        // Blanks are skipped but still counted, so later keys keep their own blocks.
        for (std::size_t i = 0; i < picture.keys.size(); ++i)
            if (picture.keys[i] != U' ')
                drawLetter(*fonts, image, askFriendKeyBlock(picture, static_cast<int>(i)),
                           picture.keys[i], {255, 255, 255});
        return image;
    };
}

}  // namespace engine

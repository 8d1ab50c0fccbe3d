#pragma once
// The pixels a frame draws again, as a few rectangles (pixels, y down): changes far apart on the
// screen (a label at the top and a block at the bottom) stay apart, so what lies between them is
// left alone. Rectangles near each other are joined; past a handful, the two whose join grows the
// least are. They may overlap: each is drawn again whole, so a pixel in two is drawn twice, and
// right both times.

#include <array>

#include <SDL.h>

namespace engine {

class DirtyRegion {
public:
    static constexpr int kMost = 4;

    void add(const SDL_Rect& rect);
    // Only what lies within `bounds` is kept.
    void clip(const SDL_Rect& bounds);
    bool empty() const { return count_ == 0; }
    // The rectangles' areas added up.
    long area() const;

    const SDL_Rect* begin() const { return rects_.data(); }
    const SDL_Rect* end() const { return rects_.data() + count_; }

private:
    void remove(int index);

    std::array<SDL_Rect, kMost + 1> rects_{};
    int count_ = 0;
};

}  // namespace engine

/*
 * Reads single pixels of a captured frame and encodes it through SDL2_image, as JPEG into memory
 * or as PNG onto disk. Both encoders first check that the bytes match the stated size, then lend
 * them to an SDL surface without copying. The JPEG goes through a custom SDL_RWops into a vector;
 * the PNG is written beside its target and then renamed.
 */
#include "engine/render/screen_image.h"

#include <atomic>
#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The surface borrows the image's pixels, so the image must outlive it, and freeing it leaves them
// alone. Rows are packed with no padding, hence a pitch of width * 3. Null when SDL cannot make
// it.
SDL_Surface* wrap(const ScreenImage& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()),
                                              image.width, image.height, 24, image.width * 3,
                                              SDL_PIXELFORMAT_RGB24);
}

bool usable(const ScreenImage& image, const char* what) {
    if (!image.empty() && image.rgb.size() == static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 3)
        return true;
    log::error(std::string("engine: no screen image to ") + what);
    return false;
}

// A growing memory stream for SDL's writers.
struct ByteSink {
    static std::size_t write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t n) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size * n);
        // SDL counts whole objects of `size` bytes here, not bytes.
        return n;
    }
    static Sint64 size(SDL_RWops* rw) {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    }
    // Nothing moves: each write appends, so the position is always the end, whatever offset was
    // asked for.
    static Sint64 seek(SDL_RWops* rw, Sint64, int) { return size(rw); }
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

Color ScreenImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // In an image 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 3 = 27. Only width and height
    // are checked, so rgb must really hold that many bytes.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    3;
    return Color::bytes(rgb[i], rgb[i + 1], rgb[i + 2]);
}

std::optional<std::vector<std::uint8_t>> encodeScreenJpeg(const ScreenImage& image, int quality) {
    if (!usable(image, "encode as JPEG")) return std::nullopt;
    SDL_Surface* surface = wrap(image);
    std::vector<std::uint8_t> out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!surface || !rw) {
        if (surface) SDL_FreeSurface(surface);
        // Freed directly, since the stream has no close callback yet.
        if (rw) SDL_FreeRW(rw);
        log::error(std::string("engine: cannot encode the screen as JPEG: ") + SDL_GetError());
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = ByteSink::write;
    rw->size = ByteSink::size;
    rw->seek = ByteSink::seek;
    rw->close = ByteSink::close;
    // The 1 has the encoder close the stream, which frees it through ByteSink::close; it must not
    // be freed again below.
    int rc = IMG_SaveJPG_RW(surface, rw, 1, quality);
    SDL_FreeSurface(surface);
    if (rc != 0 || out.empty()) {
        log::error(std::string("engine: cannot encode the screen as JPEG: ") + IMG_GetError());
        return std::nullopt;
    }
    return out;
}

bool saveScreenPng(const ScreenImage& image, const std::filesystem::path& path) {
    if (!usable(image, "save")) return false;
    std::error_code ec;
    // An error is not acted on here: the save then fails for want of the directory, and ec still
    // holds the reason for the log.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // A name of its own per process and call, so two programs saving one picture at once each
    // finish with a whole file instead of renaming the other's half-written one.
    static std::atomic<unsigned> saves{0};
    std::filesystem::path temp = path;
    // Appended to the full name, as in shot.png.1234.0.tmp, so the file lies in the target's
    // directory and the rename stays within one file system.
    temp += "." + std::to_string(::getpid()) + "." + std::to_string(saves++) + ".tmp";
    SDL_Surface* surface = wrap(image);
    bool ok = surface && IMG_SavePNG(surface, temp.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        log::error("engine: cannot write the screenshot '" + path.string() +
                   "': " + (ec ? ec.message() : std::string(IMG_GetError())));
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

}  // namespace engine

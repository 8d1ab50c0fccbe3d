#pragma once
// The faces text is drawn with: Debian's Noto fonts, found through fontconfig, one face per script
// family. A face's file is mapped only when text in its script is first measured or drawn (the
// Japanese collection alone is 19.5 MB), then opened at any pixel size on demand; both are kept
// for the life of the Fonts. Which characters a face has comes from fontconfig meanwhile.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/assets/mapped_file.h"
#include "engine/render/font_face.h"
#include "engine/ui/text_measurer.h"

namespace engine {

// Where a face comes from: a fontconfig query (family and language), or a file when one is given.
// The sample is a character the face must have for the match to count.
struct FaceSource {
    std::string family;
    std::string lang;
    char32_t sample = U'a';
    std::filesystem::path file;
};

using FaceSources = std::array<FaceSource, kFontFaceCount>;

// Noto Sans, Noto Sans Thai and Noto Sans CJK JP.
FaceSources notoFaces();

class Fonts {
public:
    explicit Fonts(FaceSources sources = notoFaces());
    // The Noto faces, found once for as long as anyone holds them.
    static std::shared_ptr<Fonts> shared();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Found, and not known to be broken (a face is tried when first used).
    bool available(FontFace face) const {
        return !faces_[index(face)].path.empty() && !faces_[index(face)].unusable;
    }
    // Its file has been mapped: some text needed the face.
    bool loaded(FontFace face) const { return faces_[index(face)].bytes != nullptr; }
    const std::filesystem::path& file(FontFace face) const { return faces_[index(face)].path; }

    // The face at a pixel size; null when the face is missing. Bold and italic are drawn by
    // emboldening and slanting the regular face.
    TTF_Font* font(FontFace face, int pixelSize, FontStyle style = FontStyle::Normal);
    bool covers(FontFace face, char32_t c);
    // SDL2_ttf shapes with HarfBuzz (needed for Thai marks and Japanese punctuation).
    bool shaping();
    // The face that draws `c`, `preferred` when it can; nullopt when no face has a glyph for it.
    std::optional<FontFace> faceFor(char32_t c, FontFace preferred);

private:
    struct Face {
        std::filesystem::path path;
        int index = 0;
        FcCharSet* charset = nullptr;             // fontconfig's; null for a face given by file
        std::shared_ptr<const MappedFile> bytes;  // FreeType reads the face from here
        bool unusable = false;                    // the file does not map or open as a font
    };
    static std::size_t index(FontFace f) { return static_cast<std::size_t>(f); }
    void locate(FcConfig* config, std::size_t i, const FaceSource& source);
    // Maps the face's file on its first use; false when it cannot be.
    bool load(std::size_t i);

    std::array<Face, kFontFaceCount> faces_;
    std::map<std::tuple<std::size_t, int, FontStyle>, TTF_Font*> open_;
    bool ttfReady_ = false;
    bool warnedUnshaped_ = false;
};

}  // namespace engine

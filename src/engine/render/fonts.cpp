#include "engine/render/fonts.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kCoverageSize = 16;
constexpr const char* kFaceNames[] = {"Latin", "Thai", "Japanese"};

struct FcMatch {
    std::filesystem::path file;
    int index = 0;
    FcCharSet* charset = nullptr;  // a copy, the caller's to destroy
};

std::optional<FcMatch> queryFontconfig(FcConfig* config, const FaceSource& source) {
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(source.family.c_str()));
    if (!source.lang.empty())
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(source.lang.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FcMatch> found;
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    // A match that cannot draw the script is fontconfig's last resort, not a font for it.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
        FcCharSetHasChar(charset, source.sample)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FcMatch{reinterpret_cast<const char*>(file), index, FcCharSetCopy(charset)};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

FaceSources notoFaces() {
    return {FaceSource{"Noto Sans", "en", U'\u0436', {}},
            FaceSource{"Noto Sans Thai", "th", U'\u0E01', {}},
            FaceSource{"Noto Sans CJK JP", "ja", U'\u3042', {}}};
}

Fonts::Fonts(FaceSources sources) {
    // TTF_Init counts its callers, so each Fonts holds the library for as long as it lives.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        log::error(std::string("engine: the font library did not start: ") + TTF_GetError());
    // A configuration of our own, released once the faces are found, rather than fontconfig's
    // process-wide one that lives until exit.
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (std::size_t i = 0; i < kFontFaceCount; ++i) locate(config, i, sources[i]);
    if (config) FcConfigDestroy(config);
}

std::shared_ptr<Fonts> Fonts::shared() {
    static std::weak_ptr<Fonts> cache;
    std::shared_ptr<Fonts> fonts = cache.lock();
    if (!fonts) {
        fonts = std::make_shared<Fonts>();
        cache = fonts;
    }
    return fonts;
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
    for (Face& face : faces_)
        if (face.charset) FcCharSetDestroy(face.charset);
}

void Fonts::locate(FcConfig* config, std::size_t i, const FaceSource& source) {
    Face& face = faces_[i];
    std::error_code ec;
    if (!source.file.empty()) {
        if (std::filesystem::is_regular_file(source.file, ec)) face.path = source.file;
    } else if (auto match = queryFontconfig(config, source)) {
        face.path = match->file;
        face.index = match->index;
        face.charset = match->charset;
    }
    if (face.path.empty()) {
        std::string looked = source.file.empty() ? "fontconfig family '" + source.family + "'"
                                                 : "file '" + source.file.string() + "'";
        log::error(std::string("engine: no font for ") + kFaceNames[i] + " text (" + looked +
                   "); that text is not drawn");
    }
}

bool Fonts::load(std::size_t i) {
    Face& face = faces_[i];
    if (face.bytes) return true;
    if (face.path.empty() || face.unusable) return false;
    face.bytes = MappedFile::open(face.path);  // logs why not
    if (!face.bytes) {
        face.unusable = true;
        log::error(std::string("engine: the ") + kFaceNames[i] + " font cannot be read; that " +
                   "text is not drawn");
        return false;
    }
    return true;
}

TTF_Font* Fonts::font(FontFace which, int pixelSize, FontStyle style) {
    std::size_t i = index(which);
    if (!ttfReady_ || !load(i)) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(i, pixelSize, style);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const MappedFile& bytes = *faces_[i].bytes;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, pixelSize, faces_[i].index);
    if (!f) {
        log::error("engine: cannot open the font '" + faces_[i].path.string() + "' at " +
                   std::to_string(pixelSize) + " pixels: " + TTF_GetError());
        // A size FreeType refuses (a label zoomed far up) says nothing of the others: only a
        // face that will not open at an ordinary size is given up. Its bytes stay, since the
        // sizes already open read their glyphs from them.
        open_.emplace(key, nullptr);
        if (pixelSize == kCoverageSize)
            faces_[i].unusable = true;
        else
            font(which, kCoverageSize);
        return nullptr;
    }
    // Light hinting keeps advances close to linear in the size, so a width measured at the
    // canvas size matches the width drawn at the screen size.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (TTF_SetFontDirection(f, TTF_DIRECTION_LTR) != 0 && !warnedUnshaped_) {
        warnedUnshaped_ = true;
        log::warning("engine: SDL2_ttf was built without HarfBuzz; Thai text is drawn unshaped");
    }
    switch (style) {
        case FontStyle::Normal: break;
        case FontStyle::Bold: TTF_SetFontStyle(f, TTF_STYLE_BOLD); break;
        case FontStyle::Italic: TTF_SetFontStyle(f, TTF_STYLE_ITALIC); break;
        case FontStyle::BoldItalic: TTF_SetFontStyle(f, TTF_STYLE_BOLD | TTF_STYLE_ITALIC); break;
    }
    open_.emplace(key, f);
    return f;
}

bool Fonts::shaping() {
    for (std::size_t i = 0; i < kFontFaceCount; ++i)
        if (TTF_Font* f = font(static_cast<FontFace>(i), kCoverageSize))
            return TTF_SetFontScriptName(f, "Zyyy") == 0;
    return false;
}

bool Fonts::covers(FontFace face, char32_t c) {
    // fontconfig knows the face's characters without its file being read.
    if (const Face& known = faces_[index(face)]; known.charset && !known.unusable)
        return FcCharSetHasChar(known.charset, c) != 0;
    TTF_Font* f = font(face, kCoverageSize);
    return f && TTF_GlyphIsProvided32(f, c) != 0;
}

std::optional<FontFace> Fonts::faceFor(char32_t c, FontFace preferred) {
    if (covers(preferred, c)) return preferred;
    for (std::size_t i = 0; i < kFontFaceCount; ++i) {
        auto face = static_cast<FontFace>(i);
        if (face != preferred && covers(face, c)) return face;
    }
    return std::nullopt;
}

}  // namespace engine

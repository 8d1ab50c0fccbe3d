/*
 * Draws pictures from plain shapes and lettered text, then packs them for use as sprites.
 * spriteSheets() pairs each name with an icon drawn from its number, languageBundle() letters
 * banners through a TextRenderer, and packAtlas() turns a sheet into one image plus a JSON frame
 * list. Icons need no outside data, while banner lettering depends on the font files named in
 * fontFor(). One language number indexes bundleNames() and bundleTexts() and selects the font, so
 * the three must change together.
 */
#include "artgen/art.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "engine/io/text.h"

namespace artgen {

namespace {

// The icon functions use literal coordinates for a 128 pixel cell, with 64 as its centre, so
// changing this alone would leave the drawings off centre.
constexpr int kCell = 128;
const Rgba kNavy{20, 26, 60, 255};
const Rgba kTeal{31, 181, 176, 255};
const Rgba kGold{255, 200, 60, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kGrey{120, 130, 150, 255};

// Converts hue, saturation and value to RGB. The hue is counted in turns and must not be negative,
// as fmod keeps the sign; whole turns drop out. For h = 0.5 the scaled hue is 3, c and x are both
// 0.585 and m is 0.315, which gives red 0.315 and green and blue 0.9, a cyan.
Rgba hue(double h, double s = 0.65, double v = 0.9) {
    h = std::fmod(h, 1.0) * 6;
    const double c = v * s, x = c * (1 - std::abs(std::fmod(h, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    // Channels stay between 0 and 1 while s and v do, so the rounded value fits a byte.
    auto byte = [](double v2) { return static_cast<std::uint8_t>(std::lround(v2 * 255)); };
    return Rgba::bytes(byte(r + m), byte(g + m), byte(b + m));
}

// Hues a golden angle apart, so neighbouring icons never look alike.
Rgba indexHue(int i) {
    // Only the fraction counts after the wrap in hue(): 1 gives 0.618, 2 gives 0.236 and 3 gives
    // 0.854 of a turn.
    return hue(i * 0.618033988749895);
}

Canvas tree(int stage) {  // 1..20
    Canvas c(kCell, kCell);
    c.roundedBox(14, 110, 100, 10, 5, {96, 70, 40, 255});
    const double grow = stage / 20.0;
    const double trunk = 10 + 30 * grow;
    c.roundedBox(60, 110 - trunk, 8, trunk, 3, {120, 80, 45, 255});
    const double crown = 8 + 28 * grow;
    c.circle(64, 110 - trunk - crown * 0.6, crown, {60, 170, 80, 255});
    if (stage > 6)
        c.circle(64 - crown * 0.6, 110 - trunk - crown * 0.2, crown * 0.6, {70, 185, 90, 255});
    if (stage > 6)
        c.circle(64 + crown * 0.6, 110 - trunk - crown * 0.2, crown * 0.6, {70, 185, 90, 255});
    // Runs zero times up to stage 10. Stage 15 has five pink dots, stage 16 has six red ones and
    // stage 20 has ten.
    for (int f = 0; f < stage - 10; ++f) {  // blossoms, then fruit
        // Each dot turns about 137.5 degrees from the last, which spreads them around the crown
        // without lining up, and a dot keeps its angle from stage to stage.
        const double a = f * 2.39996;
        c.circle(64 + std::cos(a) * crown * 0.7,
                 110 - trunk - crown * 0.5 + std::sin(a) * crown * 0.5, 3.5,
                 stage > 15 ? Rgba{220, 50, 50, 255} : Rgba{255, 190, 210, 255});
    }
    return c;
}

Canvas medal(int i) {
    Canvas c(kCell, kCell);
    c.circle(64, 64, 54, indexHue(i));
    c.ring(64, 64, 54, 46, kWhite);
    c.star(64, 64, 30, 13, 5, kWhite);
    return c;
}

// Kinds five apart share a shape, so callers vary colour or add marks as well. The kind is
// expected to be zero or more.
void glyph(Canvas& c, int kind, double cx, double cy, double r, Rgba color) {
    switch (kind % 5) {
        case 0: c.star(cx, cy, r, r * 0.45, 5, color); break;
        case 1: c.circle(cx, cy, r * 0.8, color); break;
        case 2: c.polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, color); break;
        case 3:
            c.polygon({{cx, cy - r}, {cx + r * 0.9, cy + r * 0.7}, {cx - r * 0.9, cy + r * 0.7}},
                      color);
            break;
        default: c.star(cx, cy, r, r * 0.7, 8, color); break;
    }
}

Canvas packIcon(int i) {
    Canvas c(kCell, kCell);
    c.roundedBox(6, 6, 116, 116, 22, indexHue(i));
    glyph(c, i, 64, 58, 34, kWhite);
    // Draws i % 4 + 1 dots, 18 pixels apart and centred on x = 64. For i = 3 they sit at 37, 55,
    // 73 and 91.
    for (int d = 0; d <= i % 4; ++d) c.circle(64 - 18 * (i % 4) / 2.0 + 18 * d, 106, 5, kWhite);
    return c;
}

// Splits the number in base 12: the remainder picks the backdrop hue and large glyph, the quotient
// the small glyph on top. For t = 29 the remainder 5 gives a large star and the quotient 2 a small
// diamond.
Canvas topicPicture(int t) {
    Canvas c(kCell, kCell);
    c.circle(64, 64, 60, hue((t % 12) / 12.0, 0.55, 0.85));
    glyph(c, t % 12, 64, 64, 36, kWhite);
    glyph(c, t / 12, 64, 64, 12, hue((t % 12) / 12.0, 0.7, 0.5));
    return c;
}

Canvas categoryIcon(int i) {
    Canvas c(kCell, kCell);
    c.circle(64, 64, 58, kTeal);
    c.ring(64, 64, 58, 50, kNavy);
    glyph(c, i, 64, 64, 32, kWhite);
    return c;
}

// One star at a step from 0 (empty) to 3 (full): the gold fills it from the left by thirds.
Canvas stars(int step, int theme) {
    // The larger dark star goes down first and stays visible as a rim around the grey one.
    Canvas c(kCell, kCell);
    c.star(64, 66, 60, 26, 5, theme == 0 ? kNavy : Rgba{14, 90, 122, 255});
    c.star(64, 66, 50, 21, 5, kGrey);
    // The full gold star is drawn on its own canvas so that a vertical cut can be taken from it,
    // with its edge alpha intact.
    Canvas gold(kCell, kCell);
    gold.star(64, 66, 50, 21, 5, kGold);
    // The gold's share of the star's width, from its left tip to its right one.
    const int cut = static_cast<int>(std::lround(64 - 48 + 96.0 * step / 3));
    // Steps 0 to 3 cut at x = 16, 48, 80 and 112, so each step uncovers 32 more columns of gold
    // and the grey star remains to the right.
    const std::vector<std::uint8_t>& px = gold.pixels();
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < std::min(cut, kCell); ++x) {
            // Pixels are four bytes each with alpha last. Passing that alpha as coverage keeps the
            // gold's soft edge.
            const std::uint8_t alpha = px[static_cast<std::size_t>((y * kCell + x) * 4 + 3)];
            if (alpha) c.blend(x, y, kGold, alpha / 255.0);
        }
    return c;
}

// Both ends of the range are included, and the number is appended without padding. The same number
// goes to draw, so a name and its picture cannot drift apart.
std::vector<NamedPicture> numbered(const std::string& prefix, int first, int last,
                                   Canvas (*draw)(int)) {
    std::vector<NamedPicture> out;
    for (int i = first; i <= last; ++i) out.push_back({prefix + std::to_string(i), draw(i)});
    return out;
}

}  // namespace

std::vector<Sheet> spriteSheets() {
    std::vector<Sheet> sheets;
    sheets.push_back({"Sprite/Tree", numbered("shu", 1, 20, tree)});
    sheets.push_back({"Sprite/Circle", numbered("g", 1, 10, medal)});
    sheets.push_back({"Sprite/LevelIcon", numbered("gqtp", 1, 84, packIcon)});
    sheets.push_back({"Sprite/theme", numbered("", 0, 97, topicPicture)});
    sheets.push_back({"Sprite/Select", numbered("ic_category_", 0, 10, categoryIcon)});
    // These names carry two numbers, from star_0_0 to star_3_1, so numbered() cannot build them.
    Sheet start{"Sprite/LevelStart", {}};
    for (int count = 0; count <= 3; ++count)
        for (int theme = 0; theme <= 1; ++theme)
            start.sprites.push_back({"star_" + std::to_string(count) + "_" + std::to_string(theme),
                                     stars(count, theme)});
    sheets.push_back(std::move(start));
    return sheets;
}

// Works in two passes, because the atlas size is known only once each sprite has a place. Pictures
// are expected to be at most 2048 pixels wide.
Atlas packAtlas(const Sheet& sheet) {
    // Shelf packing in sprite order: rows as wide as 2048 pixels.
    constexpr int kWidth = 2048;
    int x = 0, y = 0, rowHeight = 0;
    std::vector<std::pair<int, int>> at;
    for (const NamedPicture& s : sheet.sprites) {
        // The test is strict, so sixteen 128 pixel cells fill a row exactly and the seventeenth
        // starts a new one. The tallest sprite in a row sets how far down the next begins.
        if (x + s.picture.width() > kWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at.emplace_back(x, y);
        x += s.picture.width();
        rowHeight = std::max(rowHeight, s.picture.height());
    }
    // A single row is trimmed to its used width: ten medals give 1280 by 128, while twenty trees
    // need two rows and give 2048 by 256.
    const int width = y == 0 ? x : kWidth;
    Atlas atlas{Canvas(width, y + rowHeight), {}};
    // The ordered variant keeps keys in the order they are inserted, where plain json would sort
    // them by name.
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const NamedPicture& s = sheet.sprites[i];
        atlas.picture.paste(s.picture, at[i].first, at[i].second);
        // A braced list of pairs that start with strings becomes a JSON object, so each sprite
        // adds one object to the array.
        frames.push_back({{"name", s.name},
                          {"x", at[i].first},
                          {"y", at[i].second},
                          {"w", s.picture.width()},
                          {"h", s.picture.height()}});
    }
    atlas.frames = nlohmann::ordered_json{{"frames", frames}}.dump(1) + "\n";
    return atlas;
}

// TTF_Init returns 0 on success. The result is kept so that the destructor calls TTF_Quit only to
// balance an initialisation that worked; copying is disabled for the same balance.
TextRenderer::TextRenderer() {
    ready_ = TTF_Init() == 0;
}
TextRenderer::~TextRenderer() {
    if (ready_) TTF_Quit();
}

// Each failure returns a mask of width 0, which banner() takes as the sign to stop. The font is
// opened and closed on every call, so nothing is kept between sizes.
TextMask TextRenderer::render(const std::string& text, const std::string& fontFile, int fontIndex,
                              int size) {
    TextMask mask;
    if (!ready_) return mask;
    TTF_Font* font = TTF_OpenFontIndex(fontFile.c_str(), size, fontIndex);
    if (font == nullptr) return mask;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, engine::culture::toValidUtf8(text).c_str(),
                                              SDL_Color{255, 255, 255, 255});
    if (raw != nullptr) {
        // RGBA32 fixes the byte order in memory on any platform, which is why the alpha can be
        // read at offset 3 below. The conversion makes a second surface, so both need freeing.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        if (s != nullptr) {
            mask.width = s->w;
            mask.height = s->h;
            mask.coverage.resize(static_cast<std::size_t>(s->w * s->h));
            // Surface rows may be padded, so reading steps by pitch, while the mask is packed with
            // exactly w bytes per row.
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    mask.coverage[static_cast<std::size_t>(y * s->w + x)] =
                        static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
            SDL_FreeSurface(s);
        }
        SDL_FreeSurface(raw);
    }
    TTF_CloseFont(font);
    return mask;
}

// The position in this list is the language number, so a name inserted in the middle would shift
// the texts and fonts of those after it.
const std::vector<std::string>& bundleNames() {
    static const std::vector<std::string> names = {
        "English", "German",     "French",   "Italy",   "Spain",   "Holland",
        "Denmark", "Portuguesa", "Polish",   "Svenska", "Hungary", "Czech",
        "Norge",   "Finland",    "Japanese", "Russian", "Thailand"};
    return names;
}

namespace {

// Six praise words, then Bonus, Special, Daily Bonus, Lucky Wheel, Spin.
const std::vector<std::vector<std::string>>& bundleTexts() {
    // Rows follow the order of bundleNames(), and each needs all eleven texts, since
    // languageBundle() reads up to index 10 without a check.
    static const std::vector<std::vector<std::string>> texts = {
        {"Good", "Great", "Excellent", "Amazing", "Awesome", "Perfect", "Bonus", "Special",
         "Daily Bonus", "Lucky Wheel", "Spin"},
        {"Gut", "Toll", "Super", "Klasse", "Genial", "Perfekt", "Bonus", "Angebot", "Tagesbonus",
         "Glücksrad", "Drehen"},
        {"Bien", "Super", "Excellent", "Génial", "Superbe", "Parfait", "Bonus", "Offre",
         "Bonus du jour", "Roue", "Tourner"},
        {"Bene", "Ottimo", "Eccellente", "Fantastico", "Grande", "Perfetto", "Bonus", "Offerta",
         "Bonus giornaliero", "Ruota", "Gira"},
        {"Bien", "Genial", "Excelente", "Increíble", "Fantástico", "Perfecto", "Bono", "Oferta",
         "Bono diario", "Ruleta", "Girar"},
        {"Goed", "Top", "Uitstekend", "Geweldig", "Super", "Perfect", "Bonus", "Aanbieding",
         "Dagbonus", "Rad", "Draaien"},
        {"Godt", "Flot", "Fremragende", "Fantastisk", "Super", "Perfekt", "Bonus", "Tilbud",
         "Daglig bonus", "Lykkehjul", "Drej"},
        {"Bom", "Ótimo", "Excelente", "Incrível", "Fantástico", "Perfeito", "Bónus", "Oferta",
         "Bónus diário", "Roda", "Girar"},
        {"Dobrze", "Super", "Doskonale", "Niesamowite", "Świetnie", "Idealnie", "Bonus", "Oferta",
         "Bonus dzienny", "Koło fortuny", "Zakręć"},
        {"Bra", "Toppen", "Utmärkt", "Fantastiskt", "Grymt", "Perfekt", "Bonus", "Erbjudande",
         "Daglig bonus", "Lyckohjul", "Snurra"},
        {"Jó", "Szuper", "Kiváló", "Csodás", "Remek", "Tökéletes", "Bónusz", "Ajánlat",
         "Napi bónusz", "Szerencsekerék", "Pörgetés"},
        {"Dobře", "Skvěle", "Výborně", "Úžasné", "Bezva", "Perfektní", "Bonus", "Nabídka",
         "Denní bonus", "Kolo štěstí", "Zatočit"},
        {"Bra", "Flott", "Utmerket", "Fantastisk", "Super", "Perfekt", "Bonus", "Tilbud",
         "Daglig bonus", "Lykkehjul", "Snurr"},
        {"Hyvä", "Mahtava", "Erinomainen", "Upea", "Loistava", "Täydellinen", "Bonus", "Tarjous",
         "Päivän bonus", "Onnenpyörä", "Pyöritä"},
        {"いいね", "すごい", "すばらしい", "最高", "見事", "完璧", "ボーナス", "特別", "デイリー",
         "ルーレット", "回す"},
        {"Хорошо", "Отлично", "Превосходно", "Потрясающе", "Здорово", "Идеально", "Бонус", "Акция",
         "Бонус дня", "Колесо", "Крутить"},
        {"ดี", "เยี่ยม", "ยอดเยี่ยม", "สุดยอด", "เก่งมาก", "สมบูรณ์แบบ", "โบนัส", "พิเศษ", "โบนัสรายวัน",
         "วงล้อนำโชค", "หมุน"},
    };
    return texts;
}

// Languages 14 (Japanese) and 16 (Thai) have fonts of their own; the rest, Russian included, share
// one. The second value picks a face inside the font file, which matters for a .ttc collection.
std::pair<std::string, int> fontFor(int language) {
    if (language == 14) return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0};
    if (language == 16) return {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", 0};
    return {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0};
}

Canvas banner(const std::string& text, int language, int theme, TextRenderer& renderer) {
    Canvas c(512, 160);
    const Rgba back = theme == 0 ? kNavy : Rgba{14, 90, 122, 255};
    const Rgba edge = theme == 0 ? kGold : kTeal;
    // The inner box is inset by 8 pixels, which leaves the first one showing as a border.
    c.roundedBox(4, 4, 504, 152, 40, edge);
    c.roundedBox(12, 12, 488, 136, 34, back);
    if (theme == 0)  // a few stars on the Space theme
        for (int s = 0; s < 6; ++s) c.star(40 + s * 86, s % 2 ? 36 : 124, 5, 2, 4, kWhite);
    const auto [font, index] = fontFor(language);
    // Takes the largest size whose text is at most 450 pixels wide. A text 600 wide at 72 is about
    // 450 at 54, so it settles near there. Text still too wide at 24 leaves the banner without
    // lettering.
    for (int size = 72; size >= 24; size -= 6) {
        TextMask m = renderer.render(text, font, index, size);
        // An empty mask means rendering failed, so smaller sizes are not tried and the plain box
        // is returned.
        if (m.width == 0) break;
        if (m.width > 450) continue;
        // The translucent shadow, 3 pixels right and down, goes first so that the white text
        // covers it.
        c.mask(m.coverage, m.width, m.height, (512 - m.width) / 2 + 3, (160 - m.height) / 2 + 3,
               {0, 0, 0, 120});
        c.mask(m.coverage, m.width, m.height, (512 - m.width) / 2, (160 - m.height) / 2, kWhite);
        break;
    }
    return c;
}

}  // namespace

// The language number must be from 0 to 16, as the row is indexed unchecked. It also ends each
// name, so the first English picture is "jiangli1-0".
std::vector<NamedPicture> languageBundle(int n, TextRenderer& renderer) {
    const auto& t = bundleTexts()[static_cast<std::size_t>(n)];
    std::string suffix = "-";
    suffix += std::to_string(n);
    std::vector<NamedPicture> out;
    for (int i = 0; i < 6; ++i)
        out.push_back({"jiangli" + std::to_string(i + 1) + suffix,
                       banner(t[static_cast<std::size_t>(i)], n, 0, renderer)});
    out.push_back({"Game-bonus" + suffix, banner(t[6], n, 0, renderer)});
    out.push_back({"shop-special" + suffix, banner(t[7], n, 0, renderer)});
    // Only these two texts are drawn in both themes; the other banners use theme 0.
    for (int theme = 0; theme <= 1; ++theme) {
        out.push_back(
            {"DailyBonus-" + std::to_string(theme) + suffix, banner(t[8], n, theme, renderer)});
        out.push_back(
            {"LuckyWheel-" + std::to_string(theme) + suffix, banner(t[9], n, theme, renderer)});
    }
    out.push_back({"Spin-0" + suffix, banner(t[10], n, 0, renderer)});
    return out;
}

}  // namespace artgen

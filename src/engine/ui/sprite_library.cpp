/*
 * Loads sprites from single PNGs, from sheets and from zip bundles, and caches each result under
 * the name it was asked for. Every loader looks in its map first, then reads and checks the
 * source, logs a problem through warnOnce, and stores the outcome even when it is null, so a
 * failed load is not tried again. Only image headers are parsed here; textures carry a file path
 * or the encoded bytes onward.
 */
#include "engine/ui/sprite_library.h"

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/zip.h"

namespace engine {

namespace {

constexpr std::string_view kPng[] = {"png"};
constexpr const char* kFrameKeys[] = {"x", "y", "w", "h"};

// All or nothing: unless there are exactly four numbers, in the order left, bottom, right, top,
// the border stays zero.
SpriteBorder readBorder(const json::Value& v) {
    SpriteBorder b;
    if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() &&
        v[3].is_number())
        b = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return b;
}

// "flags/en.png" gives "en". The folder is cut first so that a dot in a folder name is not taken
// for the extension; only the last dot counts, so "a.b.png" gives "a.b".
std::string fileStem(std::string_view name) {
    auto slash = name.find_last_of('/');
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    auto dot = name.find_last_of('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace

SpritePtr SpriteSheet::find(std::string_view spriteName) const {
    // With duplicate names the first frame in the list wins.
    for (const auto& s : sprites)
        if (s->name == spriteName) return s;
    return nullptr;
}

SpritePtr SpriteBundle::find(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s->name == spriteName) return s;
    return nullptr;
}

SpriteLibrary::SpriteLibrary(const Resources& resources, std::filesystem::path packageFilesDir)
    : resources_(resources), packageFilesDir_(std::move(packageFilesDir)) {}

void SpriteLibrary::warnOnce(const std::string& what) {
    // insert reports true only for a text not seen before, so the whole message is the key.
    if (warned_.insert(what).second) log::warning(what);
}

SpritePtr SpriteLibrary::sprite(std::string_view path) {
    // A hit may be a stored null, which means an earlier attempt failed.
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    SpritePtr out;
    if (auto file = resources_.resolve(path, kPng)) {
        ImageSize size = pngFileSize(*file);
        if (size.valid()) {
            auto tex = std::make_shared<Texture>();
            tex->key = file->string();
            tex->width = size.width;
            tex->height = size.height;
            tex->file = *file;
            out = makeSprite(std::move(tex), fileStem(path));
        } else {
            warnOnce("The sprite '" + std::string(path) + "' is not a readable PNG");
        }
    } else {
        warnOnce("The sprite '" + std::string(path) + "' does not exist");
    }
    sprites_.emplace(std::string(path), out);
    return out;
}

std::shared_ptr<const SpriteSheet> SpriteLibrary::sheet(std::string_view path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
    std::shared_ptr<SpriteSheet> out;
    auto text = resources_.loadText(path);
    auto file = resources_.resolve(path, kPng);
    // The JSON and the PNG share one resource path, and both must be there.
    if (!text || !file) {
        warnOnce("The sprite sheet '" + std::string(path) + "' does not exist");
    } else if (auto doc = json::parse(*text); !doc) {
        warnOnce("The sprite sheet '" + std::string(path) + "' is not valid JSON (" +
                 doc.error.describe() + ")");
    } else if (ImageSize size = pngFileSize(*file); !size.valid()) {
        warnOnce("The sprite sheet '" + std::string(path) + "' has no readable PNG");
    } else {
        out = std::make_shared<SpriteSheet>();
        out->path = std::string(path);
        auto tex = std::make_shared<Texture>();
        tex->key = file->string();
        tex->width = size.width;
        tex->height = size.height;
        tex->file = *file;
        out->texture = tex;
        // The conditional yields a temporary value, which the const reference keeps alive for the
        // loop. A document without a frame list still gives a sheet, just one with no sprites.
        const json::Value& frames = (*doc).contains("frames") ? (*doc)["frames"] : json::Value();
        if (frames.is_array()) {
            for (const auto& f : frames) {
                // Entries without a text name could never be found, so they are skipped without a
                // warning.
                if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) continue;
                auto s = std::make_shared<Sprite>();
                s->name = f["name"].get<std::string>();
                // A frame whose numbers are not numbers is bad data, not a reason to throw.
                int xywh[4] = {0, 0, 0, 0};
                bool numeric = true;
                // A missing key keeps its 0, so a frame giving only w 64 and h 64 becomes the
                // rectangle {0, 0, 64, 64}. A key that is present but not a number drops this
                // frame alone.
                for (int k = 0; k < 4; ++k) {
                    const char* key = kFrameKeys[k];
                    if (!f.contains(key)) continue;
                    if (f[key].is_number())
                        xywh[k] = f[key].get<int>();
                    else
                        numeric = false;
                }
                if (!numeric) {
                    warnOnce("The sprite sheet '" + std::string(path) +
                             "' has a malformed frame '" + s->name + "'");
                    continue;
                }
                // Every frame points at the same texture object, so the whole sheet counts as one
                // image with one key.
                s->texture = tex;
                s->rect = {xywh[0], xywh[1], xywh[2], xywh[3]};
                if (f.contains("border")) s->border = readBorder(f["border"]);
                // Anything but a pair of numbers leaves the sprite's default centre pivot.
                if (f.contains("pivot") && f["pivot"].is_array() && f["pivot"].size() == 2 &&
                    f["pivot"][0].is_number() && f["pivot"][1].is_number())
                    s->pivot = {f["pivot"][0].get<float>(), f["pivot"][1].get<float>()};
                out->sprites.push_back(std::move(s));
            }
        }
    }
    sheets_.emplace(std::string(path), out);
    return out;
}

SpritePtr SpriteLibrary::sheetSprite(std::string_view sheetPath, std::string_view name) {
    auto s = sheet(sheetPath);
    // No warning is needed here, since sheet has already logged why it is null.
    if (!s) return nullptr;
    SpritePtr sprite = s->find(name);
    if (!sprite)
        warnOnce("The sprite '" + std::string(name) + "' is not in the sheet '" +
                 std::string(sheetPath) + "'");
    return sprite;
}

std::shared_ptr<const SpriteBundle> SpriteLibrary::bundle(std::string_view fileName) {
    if (auto it = bundles_.find(fileName); it != bundles_.end()) return it->second;
    std::shared_ptr<SpriteBundle> out;
    const std::string label = "The sprite bundle '" + std::string(fileName) + "'";
    auto path = joinUnder(packageFilesDir_, fileName);
    std::vector<std::uint8_t> bytes;
    if (path)
        if (auto data = readFile(*path)) bytes.assign(data->begin(), data->end());
    // A name that gives no path, a file that cannot be read and an empty file all end up here, and
    // the null is cached like a success.
    if (bytes.empty()) {
        warnOnce(label + " does not exist");
        bundles_.emplace(std::string(fileName), out);
        return out;
    }
    ZipReader zip(bytes, "", ZipReader::kDefaultMaxEntryBytes, fileName);
    if (!zip.isOpen()) {
        warnOnce(label + " cannot be opened: " + zip.error());
        bundles_.emplace(std::string(fileName), out);
        return out;
    }
    out = std::make_shared<SpriteBundle>();
    out->name = std::string(fileName);

    // Copies one zip entry into a buffer the texture owns, so the picture outlives the reader. A
    // bad entry gives null and costs only its own sprite. It uses out->name, so out must be filled
    // in before the first call.
    auto textureOf = [&](std::size_t index) -> std::shared_ptr<Texture> {
        auto data = zip.read(index);
        if (!data) {
            warnOnce(label + ": " + zip.entries()[index].name + " cannot be read: " + zip.error());
            return nullptr;
        }
        auto buf = std::make_shared<std::vector<std::uint8_t>>(data->begin(), data->end());
        ImageSize size = pngSize(buf->data(), buf->size());
        if (!size.valid()) {
            warnOnce(label + ": " + zip.entries()[index].name + " is not a PNG");
            return nullptr;
        }
        auto tex = std::make_shared<Texture>();
        // The bundle name in front keeps equal entry names in different bundles apart, as in
        // "flags.bundle/flags/en.png".
        tex->key = out->name + "/" + zip.entries()[index].name;
        tex->width = size.width;
        tex->height = size.height;
        tex->bytes = std::move(buf);
        return tex;
    };
    // Compares the full entry name, folders included, and returns the first match.
    auto indexOf = [&](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < zip.entries().size(); ++i)
            if (zip.entries()[i].name == name) return i;
        return std::nullopt;
    };

    // The presence of an index settles the mode: if it is unreadable, the bundle loads with no
    // sprites and does not fall back to scanning the PNG entries.
    if (auto idx = indexOf("index.json")) {
        auto text = zip.read(*idx);
        // An entry that cannot be read becomes an empty result, so the check below handles it
        // together with bad JSON.
        auto doc = text ? json::parse(*text) : json::Result<json::Value>{};
        if (!doc || !(*doc).contains("sprites") || !(*doc)["sprites"].is_array()) {
            warnOnce(label + " has an unreadable index");
        } else {
            for (const auto& e : (*doc)["sprites"]) {
                if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) continue;
                std::string file = e["file"].get<std::string>();
                auto at = indexOf(file);
                if (!at) {
                    warnOnce(label + " lists " + file + ", which it does not hold");
                    continue;
                }
                if (auto tex = textureOf(*at)) {
                    // The name is optional: "flags/en.png" without one is listed as "en".
                    std::string name = e.contains("name") && e["name"].is_string()
                                           ? e["name"].get<std::string>()
                                           : fileStem(file);
                    SpriteBorder border =
                        e.contains("border") ? readBorder(e["border"]) : SpriteBorder{};
                    out->sprites.push_back(makeSprite(tex, std::move(name), border));
                }
            }
        }
    } else {
        for (std::size_t i = 0; i < zip.entries().size(); ++i) {
            const std::string& name = zip.entries()[i].name;
            // The extension test is case-sensitive, so "icon.PNG" is passed over.
            if (zip.entries()[i].isFolder() || !name.ends_with(".png")) continue;
            if (auto tex = textureOf(i)) out->sprites.push_back(makeSprite(tex, fileStem(name)));
        }
    }
    // From here on the bundle is stored even if some or all of its pictures were rejected.
    bundles_.emplace(std::string(fileName), out);
    return out;
}

}  // namespace engine

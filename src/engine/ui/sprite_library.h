#pragma once
// Where sprites come from: single PNG resources, sprite sheets (a PNG plus a JSON frame list at
// the same resource path) and sprite bundles (a zip of PNGs with an index, in the app package's
// files folder). Everything loaded is kept; a missing picture is logged once and reads as null,
// which an image draws as its plain colour.
//
// Sheet "UI/Common.json" beside "UI/Common.png":
//   {"frames": [{"name": "button", "x": 0, "y": 0, "w": 64, "h": 64,
//                "border": [l, b, r, t], "pivot": [0.5, 0.5]}, ...]}
// Bundle (zip): PNG entries, and optionally "index.json": {"sprites": [{"name": "flag_en",
//   "file": "flags/en.png", "border": [l, b, r, t]}, ...]}; without an index each PNG entry is a
//   sprite named by its file name without folder and extension.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

class Resources;

struct SpriteSheet {
    std::string path;
    std::shared_ptr<const Texture> texture;
    std::vector<SpritePtr> sprites;  // in the frame list's order
    SpritePtr find(std::string_view name) const;
};

struct SpriteBundle {
    std::string name;
    std::vector<SpritePtr> sprites;
    SpritePtr find(std::string_view name) const;
};

class SpriteLibrary {
public:
    SpriteLibrary(const Resources& resources, std::filesystem::path packageFilesDir);

    // A PNG resource by extension-less path, as one sprite.
    SpritePtr sprite(std::string_view path);
    // A sheet by extension-less resource path; null when missing or unreadable.
    std::shared_ptr<const SpriteSheet> sheet(std::string_view path);
    // A frame of a sheet.
    SpritePtr sheetSprite(std::string_view sheetPath, std::string_view name);
    // A bundle by file name under the package files folder ("flags.bundle").
    std::shared_ptr<const SpriteBundle> bundle(std::string_view fileName);

private:
    void warnOnce(const std::string& what);
    const Resources& resources_;
    std::filesystem::path packageFilesDir_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets_;
    std::map<std::string, std::shared_ptr<const SpriteBundle>, std::less<>> bundles_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine

/*
 * Fills one table with the sprites of all the shared sheets and answers lookups by sprite name
 * alone, so names have to be unique across the sheets and not just within one. Init does the whole
 * loading before its only suspension, which means the table is settled by the time the routine
 * waits. Load never fetches a sheet itself; it sees only what Init has put there.
 */
#include "frame/state/game_resources.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui.h"
#include "frame/util/color_util.h"

// The order matters when a sheet fails: loading stops there, so the sheets listed after it stay
// out of the table.
const std::array<std::string_view, 6> GameResources::AtalsName{
    "Sprite/Circle",     "Sprite/Tree",   "Sprite/LevelIcon",
    "Sprite/LevelStart", "Sprite/Select", "Sprite/theme"};

const std::array<engine::Color, 7> GameResources::colors{
    VXUtils::ColorUtil::hexToColor("#7be833"), VXUtils::ColorUtil::hexToColor("#00baff"),
    VXUtils::ColorUtil::hexToColor("#546cff"), VXUtils::ColorUtil::hexToColor("#c965f8"),
    VXUtils::ColorUtil::hexToColor("#f86569"), VXUtils::ColorUtil::hexToColor("#e8c033"),
    VXUtils::ColorUtil::hexToColor("#1ae0d4")};

engine::Routine GameResources::Init() {
    loadSheets();
    co_await engine::nextFrame();
}

void GameResources::loadSheets() {
    // Emptied first, since a second Init would otherwise meet its own sprites as duplicates.
    ResourcesDic.clear();
    engine::Ui* ui = engine::Ui::current();
    if (!ui) {
        engine::log::error("GameResources: no UI to load the sprite sheets from");
        return;
    }
    for (std::string_view path : AtalsName) {
        std::shared_ptr<const engine::SpriteSheet> sheet = ui->sprites().sheet(path);
        if (!sheet) {
            engine::log::error("GameResources: the sprite sheet '" + std::string(path) +
                               "' could not be loaded");
            return;
        }
        for (const engine::SpritePtr& sprite : sheet->sprites) {
            // emplace does not overwrite, so on a clash the sprite loaded first keeps the name.
            if (!ResourcesDic.emplace(sprite->name, sprite).second) {
                engine::log::error("GameResources: the sprite '" + sprite->name + "' of '" +
                                   std::string(path) + "' is already in the table");
                return;
            }
        }
    }
}

engine::SpritePtr GameResources::Load(std::string_view key) {
    // The map's transparent comparison lets the view be looked up without building a string.
    if (auto it = ResourcesDic.find(key); it != ResourcesDic.end()) return it->second;
    engine::log::error("GameResources: no sprite named '" + std::string(key) +
                       "' in the loaded sprite sheets");
    return nullptr;
}

// Indexes 0 to 5 have their own colour; 6 and 60 both give colors[6].
engine::Color GameResources::GetPackColors(int index) {
    if (index < 0)
        throw std::out_of_range("GameResources.GetPackColors: no colour " + std::to_string(index));
    return index < 6 ? colors[static_cast<std::size_t>(index)] : colors[6];
}

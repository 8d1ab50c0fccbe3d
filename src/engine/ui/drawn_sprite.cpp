#include "engine/ui/drawn_sprite.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace engine {

SpritePtr drawnSprite(const std::string& folder, const std::string& name, SpriteBorder border,
                      const std::function<Raster()>& draw) {
    static std::mutex lock;
    static std::map<std::string, SpritePtr> drawn;
    const std::string key = folder + "/" + name;
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = drawn.find(key); it != drawn.end()) return it->second;
    const Raster picture = draw();
    if (picture.width() <= 0 || picture.height() <= 0 ||
        picture.pixels().size() != static_cast<std::size_t>(picture.width()) *
                                       static_cast<std::size_t>(picture.height()) * 4) {
        log::error("engine: the picture '" + key + "' could not be drawn: it has no pixels");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->key = key;
    texture->width = picture.width();
    texture->height = picture.height();
    texture->rgba = std::make_shared<const std::vector<std::uint8_t>>(picture.pixels());
    SpritePtr sprite = makeSprite(std::move(texture), name, border);
    drawn.emplace(key, sprite);
    return sprite;
}

SpritePtr shadedSprite(const std::string& folder, const std::string& name, int width, int height,
                       float border, const std::function<Color(float x, float y)>& shader) {
    return drawnSprite(folder, name, {border, border, border, border}, [&] {
        Raster picture(width, height);
        picture.shade(shader);
        return picture;
    });
}

}  // namespace engine

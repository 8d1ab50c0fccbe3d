/*
 * Turns raster pictures into sprites and shares them through one process-wide map, keyed by folder
 * and name and guarded by a mutex. A request looks there first; on a miss it draws on the calling
 * thread, unless that thread is collecting for drawPicturesAhead, in which case the request is
 * queued and a blank is returned. A worker then draws the queue into the same map. The lock covers
 * lookups and insertions but not drawing, so two threads may draw the same picture, and the one
 * stored first is kept.
 */
#include "engine/ui/drawn_sprite.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Holds copies of all it needs, because the worker may use it after the build that asked is gone.
struct Pending {
    std::string key, name;
    SpriteBorder border;
    std::function<Raster()> draw;
};

std::mutex& cacheLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, SpritePtr>& cache() {
    // Entries are never erased, so a sprite kept here lasts as long as the process.
    static std::map<std::string, SpritePtr> drawn;
    return drawn;
}

// Where the pictures asked for on this thread are noted instead of drawn, while a build is
// looked through for them.
thread_local std::vector<Pending>* noting = nullptr;

SpritePtr cached(const std::string& key) {
    std::lock_guard<std::mutex> hold(cacheLock());
    auto it = cache().find(key);
    return it == cache().end() ? nullptr : it->second;
}

// None when the picture has no pixels.
SpritePtr encode(const std::string& key, const std::string& name, SpriteBorder border,
                 const Raster& picture) {
    // Four bytes per pixel: a 2 x 3 picture must hold exactly 24.
    if (picture.width() <= 0 || picture.height() <= 0 ||
        picture.pixels().size() != static_cast<std::size_t>(picture.width()) *
                                       static_cast<std::size_t>(picture.height()) * 4)
        return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->key = key;
    texture->width = picture.width();
    texture->height = picture.height();
    texture->rgba = std::make_shared<const std::vector<std::uint8_t>>(picture.pixels());
    return makeSprite(std::move(texture), name, border);
}

// The first one kept under a key is the one every caller shares.
SpritePtr keep(const std::string& key, SpritePtr sprite) {
    std::lock_guard<std::mutex> hold(cacheLock());
    return cache().emplace(key, std::move(sprite)).first->second;
}

SpritePtr blank(const std::string& name, SpriteBorder border) {
    static const std::shared_ptr<const Texture> texture = [] {
        auto t = std::make_shared<Texture>();
        t->key = "engine/blank";
        t->width = t->height = 1;
        t->rgba = std::make_shared<const std::vector<std::uint8_t>>(4, std::uint8_t{0});
        return t;
    }();
    // All blanks share one transparent pixel but carry the name and border that were asked for.
    return makeSprite(texture, name, border);
}

}  // namespace

SpritePtr drawnSprite(const std::string& folder, const std::string& name, SpriteBorder border,
                      const std::function<Raster()>& draw) {
    const std::string key = folder + "/" + name;
    if (SpritePtr sprite = cached(key)) return sprite;
    if (noting) {
        // The blank stays out of the cache, so a later request for this key still gets the real
        // picture.
        noting->push_back({key, name, border, draw});
        return blank(name, border);
    }
    // Drawn outside the lock: a worker drawing ahead holds no caller up.
    SpritePtr sprite = encode(key, name, border, draw());
    if (!sprite) {
        log::error("engine: the picture '" + key + "' could not be drawn: it has no pixels");
        // The failure is not remembered: the next request draws and logs again.
        return nullptr;
    }
    return keep(key, std::move(sprite));
}

SpritePtr shadedSprite(const std::string& folder, const std::string& name, int width, int height,
                       float border, const std::function<Color(float x, float y)>& shader) {
    // The shader is captured by value, since a queued draw runs after this call has returned.
    return drawnSprite(folder, name, {border, border, border, border}, [width, height, shader] {
        Raster picture(width, height);
        picture.shade(shader);
        return picture;
    });
}

std::shared_future<void> drawPicturesAhead(World& world, const std::string& path, Object& parent) {
    std::vector<Pending> pending;
    {
        noting = &pending;
        struct Done {
            // Resets the pointer even when instantiate throws; otherwise later requests on this
            // thread would be noted into a vector that no longer exists.
            ~Done() { noting = nullptr; }
        } done;
        Object* built = world.instantiate(path, &parent);
        world.destroy(built);
    }
    if (pending.empty()) {
        // Nothing to draw, so an already fulfilled promise gives a ready future without starting a
        // thread.
        std::promise<void> none;
        none.set_value();
        return none.get_future().share();
    }
    // A future from std::async waits in its destructor, so dropping the last copy blocks until the
    // worker is done. An exception from a draw ends the loop and is rethrown by get().
    return std::async(std::launch::async,
                      [pending = std::move(pending)] {
                          for (const Pending& p : pending) {
                              // The key may have been drawn by another thread since, or be queued
                              // twice, as blanks are not cached during the build.
                              if (cached(p.key)) continue;
                              // One without pixels is left for the build that asks for it to log.
                              if (SpritePtr sprite = encode(p.key, p.name, p.border, p.draw()))
                                  keep(p.key, std::move(sprite));
                          }
                      })
        .share();
}

}  // namespace engine

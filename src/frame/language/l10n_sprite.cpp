/*
 * Replaces the shared static sprite map as a whole: Init fills a new map from the language's
 * bundle and swaps it in only once it is complete, and GetLanguesprite searches the map held. The
 * map starts empty, so Init comes before any lookup.
 */
#include "frame/language/l10n_sprite.h"

#include "engine/core/log.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui.h"
#include "frame/state/share_class.h"

void L10NSprite::Init(int Language) {
    if (Language < 0 || Language >= ShareClass::kLanguageCount) {
        engine::log::error("L10NSprite: no sprite bundle for language " + std::to_string(Language));
        return;
    }
    const std::string name(ShareClass::languestr[static_cast<std::size_t>(Language)]);
    engine::Ui* ui = engine::Ui::current();
    // Without a current Ui the bundle is null and takes the same error path as an unreadable one.
    std::shared_ptr<const engine::SpriteBundle> bundle = ui ? ui->sprites().bundle(name) : nullptr;
    if (!bundle) {
        engine::log::error("L10NSprite: the sprite bundle '" + name + "' could not be read");
        return;
    }
    std::map<std::string, engine::SpritePtr, std::less<>> sprites;
    // When two sprites share a name, emplace keeps the first.
    for (const engine::SpritePtr& sprite : bundle->sprites) sprites.emplace(sprite->name, sprite);
    LangueSpritedir = std::move(sprites);
}

engine::SpritePtr L10NSprite::GetLanguesprite(std::string_view name) {
    if (auto it = LangueSpritedir.find(name); it != LangueSpritedir.end()) return it->second;
    engine::log::error("L10NSprite: no sprite '" + std::string(name) + "' in the language set");
    return nullptr;
}

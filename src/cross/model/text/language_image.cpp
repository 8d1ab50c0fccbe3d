/*
 * Shows the sprite that matches the Cross language. A picture registers with the manager and draws
 * itself in awake(), and the manager later calls the virtual UpdateImage() on each live entry, so
 * buttons refresh by the same path.
 */
#include "cross/model/text/language_image.h"

#include <algorithm>

#include "cross/model/vx_game_data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace {

// Null means the index lies outside the array; an entry in range is returned even when its sprite
// pointer is null.
const engine::SpritePtr* entry(const std::vector<engine::SpritePtr>& sprites, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

}  // namespace

void LanguageImage::awake() {
    if (LanguageImageManager* manager = LanguageImageManager::Instance())
        manager->AddLanguageText(this);
    // Fetched before UpdateImage(), which does nothing without it.
    _image = object().getComponent<engine::Image>();
    UpdateImage();
}

void LanguageImage::onDestroy() {
    if (LanguageImageManager* manager = LanguageImageManager::Instance())
        manager->RemoveLanguageImage(this);
}

int LanguageImage::currentIndex() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    return data ? static_cast<int>(data->languageType()) : 0;
}

void LanguageImage::UpdateImage() {
    const engine::SpritePtr* sprite = entry(LanguageSprites, currentIndex());
    if (sprite && _image) _image->setSprite(*sprite);
}

// Picture and pressed sprite are looked up separately, so a short array affects just its own part.
void LanguageImageButton::UpdateImage() {
    engine::Button* button = object().getComponent<engine::Button>();
    if (!button || button->transition() != engine::Selectable::Transition::SpriteSwap) return;
    int index = currentIndex();
    if (const engine::SpritePtr* sprite = entry(LanguageSprites, index))
        if (auto* target = dynamic_cast<engine::Image*>(button->targetGraphic()))
            target->setSprite(*sprite);
    if (const engine::SpritePtr* pressed = entry(LanguagePressedSprites, index)) {
        // The whole state is read, changed in one field and written back, which keeps the button's
        // other state sprites.
        engine::SpriteState state = button->spriteState();
        state.pressed = *pressed;
        button->setSpriteState(state);
    }
}

void LanguageImageManager::AddLanguageText(LanguageImage* image) {
    _languageImagePool.emplace_back(image);
}

void LanguageImageManager::RemoveLanguageImage(LanguageImage* image) {
    auto it = std::find(_languageImagePool.begin(), _languageImagePool.end(), image);
    // An image that is not registered is ignored, so removing twice does no harm.
    if (it != _languageImagePool.end()) _languageImagePool.erase(it);
}

void LanguageImageManager::UpdateImage() {
    // A refresh may register or unregister pictures.
    std::vector<engine::Handle<LanguageImage>> snapshot = _languageImagePool;
    for (const auto& image : snapshot)
        if (image) image->UpdateImage();
}

#pragma once
// Pictures that follow the Cross language: LanguageImage holds one sprite per Cross language index
// and shows the current one; LanguageImageButton also swaps its button's pressed sprite.
// LanguageImageManager keeps the registered pictures and refreshes them after a Cross language
// change on the Cross home.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "frame/util/singleton.h"

class LanguageImage : public engine::Component {
    ENGINE_COMPONENT("LanguageImage", "LanguageImage")

public:
    // Indexed by Cross language; the scene fills every index that can become current.
    std::vector<engine::SpritePtr> LanguageSprites = std::vector<engine::SpritePtr>(3);

    // Shows the sprite of the current Cross language; an index without one keeps the picture.
    virtual void UpdateImage();

protected:
    void awake() override;
    void onDestroy() override;
    // The Cross language as an index into the arrays.
    static int currentIndex();

    engine::Handle<engine::Image> _image;
};

class LanguageImageButton final : public LanguageImage {
    ENGINE_COMPONENT("LanguageImageButton", "LanguageImageButton")

public:
    std::vector<engine::SpritePtr> LanguagePressedSprites = std::vector<engine::SpritePtr>(3);

    // Only for a button that swaps sprites: its picture and pressed sprite follow the language. A
    // language without an entry in an array keeps what that array would set.
    void UpdateImage() override;
};

class LanguageImageManager final : public kxUtil::vx_Singleton<LanguageImageManager> {
    ENGINE_COMPONENT("LanguageImageManager", "LanguageImageManager")

public:
    // Registers an image (the name is the one the callers know).
    void AddLanguageText(LanguageImage* image);
    void RemoveLanguageImage(LanguageImage* image);
    // Every registered picture, in registration order.
    void UpdateImage();

private:
    std::vector<engine::Handle<LanguageImage>> _languageImagePool;
};

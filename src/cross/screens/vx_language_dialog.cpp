/*
 * Opens, closes and applies the language picker. Show scales the panel in and places the rows at
 * the stored language; picking a row goes to the shared LanguageRows code, and nothing is stored
 * until Dismiss. Dismiss compares the picked type with the stored language, applies a difference,
 * then scales the panel out. The two tween references let opening and closing cancel each other.
 */
#include "cross/screens/vx_language_dialog.h"

#include <algorithm>

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/language/l10n_sprite.h"
#include "frame/sound/play_sound.h"
#include "frame/state/device_link.h"
#include "frame/state/language_type.h"
#include "frame/state/share_class.h"

namespace {

engine::Tweens* tweens() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->tweens() : nullptr;
}

}  // namespace

void vx_LanguageDialog::awake() {
    single = this;
    // Hidden by scale rather than by deactivating; after a Dismiss the object likewise stays
    // active at scale 0.
    object().setLocalScale({0, 0, 0});
}

void vx_LanguageDialog::Show() {
    IsShowing = true;
    if (_tweener.isPlaying()) return;
    engine::Tweens* t = tweens();
    if (!t) return;
    // A close still running would switch off the dim background under the reopened panel when it
    // completed.
    _closeTween.kill();
    if (engine::Object* background = vx_ShareClass::dialogBackground()) background->setActive(true);
    object().setActive(true);
    object().setLocalScale({0, 0, 0});
    _tweener = engine::tweenScale(*t, object(), 1.f, 0.25f).setEase(engine::Ease::OutBack);

    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    // With no data manager the list opens at language 0.
    openAt(data ? static_cast<int>(data->languageType()) : 0, static_cast<int>(ShareClass::theme));
    // 0.3 seconds falls just after the 0.25 second opening, so the list starts to scroll once the
    // panel has its full size.
    invoke("scrrectactive", 0.3f, [this] { scrrectactive(); });
}

void vx_LanguageDialog::scrrectactive() {
    if (scrRect) scrRect->setEnabled(true);
}

void vx_LanguageDialog::slect(int index) {
    // The qualified name is needed because this method hides the base one; an unqualified call
    // would look for an overload here.
    LanguageRows::slect(index, engine::Handle<engine::Component>(this));
}

void vx_LanguageDialog::Dismiss() {
    IsShowing = false;
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    // Closing on the language already stored skips the sprites, the event and the handlers.
    if (data && type != static_cast<int>(data->languageType())) {
        auto language = static_cast<vx_LanguageType>(type);
        L10NSprite::Init(type);
        data->languageType(language);
        SendAnalytics("ChangeLanguage", {{"which", LanguageTypeExtensions::GetName(language)}});
        // Raised last, so listeners that read the stored language or load sprites find the new
        // choice in place.
        OnLanguageChangeHandler.raise(this, LanguageChangeEventArgs{});
    }
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get()) sound->playsound(0);
    // The choice is already applied by now; without an engine only the closing animation is
    // skipped.
    engine::Tweens* t = tweens();
    if (!t) return;
    _tweener.kill();
    engine::Handle<vx_LanguageDialog> self(this);
    _closeTween = engine::tweenScale(*t, object(), 0.f, 0.25f).onComplete([self] {
        // The background belongs to the shared class, so it is switched off even if the picker has
        // gone meanwhile.
        if (engine::Object* background = vx_ShareClass::dialogBackground())
            background->setActive(false);
        if (self && self->scrRect) self->scrRect->setEnabled(false);
    });
}

void vx_LanguageDialog::SendAnalytics(const std::string& name,
                                      const engine::EventParameters& parameters) {
    // A hook replaces the device service rather than adding to it, so an event is not logged
    // twice.
    if (analyticsHook) {
        analyticsHook(name, parameters);
        return;
    }
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
}

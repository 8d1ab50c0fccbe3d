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

float vx_LanguageDialog::ScrollPositionFor(int index, int theme) {
    float limit = kScrollLimit[theme == static_cast<int>(Theme::Space) ? 0 : 1];
    return std::clamp(static_cast<float>(index) * kRowPitch - 300, 0.f, limit);
}

void vx_LanguageDialog::awake() {
    single = this;
    object().setLocalScale({0, 0, 0});
}

engine::Object* vx_LanguageDialog::row(const std::vector<engine::Handle<engine::Object>>& list,
                                       int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void vx_LanguageDialog::setButton(int index, int sprite) {
    if (index < 0 || static_cast<std::size_t>(index) >= langIm.size()) return;
    if (engine::Image* image = langIm[static_cast<std::size_t>(index)].get())
        image->setSprite(btnspr[static_cast<std::size_t>(sprite)]);
}

void vx_LanguageDialog::setScrollEnabled(bool on) {
    engine::Object* view = Grid ? Grid->object().parent() : nullptr;
    if (engine::ScrollView* scroll = view ? view->getComponent<engine::ScrollView>() : nullptr)
        scroll->setEnabled(on);
}

void vx_LanguageDialog::Show() {
    IsShowing = true;
    if (_tweener.isPlaying()) return;
    engine::Tweens* t = tweens();
    if (!t) return;
    _closeTween.kill();
    if (engine::Object* background = vx_ShareClass::dialogBackground()) background->setActive(true);
    object().setActive(true);
    object().setLocalScale({0, 0, 0});
    _tweener = engine::tweenScale(*t, object(), 1.f, 0.25f).setEase(engine::Ease::OutBack);

    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    type = data ? static_cast<int>(data->languageType()) : 0;
    if (engine::Object* frame = row(kuang, type)) frame->setActive(true);
    setButton(type, 1);

    if (Grid)
        Grid->setAnchoredPosition(
            {0, ScrollPositionFor(type, static_cast<int>(ShareClass::theme))});
    invoke("scrrectactive", 0.3f, [this] { scrrectactive(); });
}

void vx_LanguageDialog::scrrectactive() {
    if (scrRect) scrRect->setEnabled(true);
}

void vx_LanguageDialog::slect(int index) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(0);
    if (index == type) return;
    engine::Object* to = row(kuang, index);
    engine::Tweens* t = tweens();
    if (!to || !to->parent() || !MoveKuang || !t) {
        engine::log::error("vx_LanguageDialog: no row " + std::to_string(index) + " to select");
        return;
    }
    tw.kill();
    tee.kill();
    if (Gouyuan) Gouyuan->setActive(false);
    engine::Object* from = row(kuang, type);
    if (from) from->setActive(false);
    MoveKuang->setActive(true);
    setButton(type, 0);

    // Above the rows while it travels: under the list's viewport, beside the content.
    if (from) MoveKuang->setPosition(from->position());
    engine::Object* above = to->parent()->parent() ? to->parent()->parent()->parent() : nullptr;
    if (above) MoveKuang->setParent(above, true);
    setScrollEnabled(false);

    engine::Handle<vx_LanguageDialog> self(this);
    engine::Handle<engine::Object> target(to);
    tw = engine::tweenMoveY(*t, *MoveKuang, to->position().y, 0.5f)
             .setEase(engine::Ease::OutCubic)
             .onComplete([self, target] {
                 if (!self || !target) return;
                 vx_LanguageDialog& d = *self;
                 engine::Tweens* tw2 = tweens();
                 if (d.Gouyuan) d.Gouyuan->setActive(true);
                 if (d.Gou && tw2) {
                     d.Gou->setFillAmount(0);
                     d.tee = engine::tweenFillAmount(*tw2, *d.Gou, 1, 0.5f);
                 }
                 d.setScrollEnabled(true);
                 if (d.MoveKuang) {
                     d.MoveKuang->setParent(target->parent(), false);
                     engine::RectTransform::of(*d.MoveKuang).setAnchoredPosition({0, 0});
                 }
             });

    setButton(index, 1);
    type = index;
}

void vx_LanguageDialog::Dismiss() {
    IsShowing = false;
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    if (data && type != static_cast<int>(data->languageType())) {
        auto language = static_cast<vx_LanguageType>(type);
        L10NSprite::Init(type);
        data->languageType(language);
        SendAnalytics("ChangeLanguage", {{"which", LanguageTypeExtensions::GetName(language)}});
        OnLanguageChangeHandler.raise(this, LanguageChangeEventArgs{});
    }
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get()) sound->playsound(0);
    engine::Tweens* t = tweens();
    if (!t) return;
    _tweener.kill();
    engine::Handle<vx_LanguageDialog> self(this);
    _closeTween = engine::tweenScale(*t, object(), 0.f, 0.25f).onComplete([self] {
        if (engine::Object* background = vx_ShareClass::dialogBackground())
            background->setActive(false);
        if (self && self->scrRect) self->scrRect->setEnabled(false);
    });
}

void vx_LanguageDialog::SendAnalytics(const std::string& name,
                                      const engine::EventParameters& parameters) {
    if (analyticsHook) {
        analyticsHook(name, parameters);
        return;
    }
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
}

/*
 * Applies a newly chosen Connect language when the picker closes; until then the choice is only
 * held in type. There are two ways through: the framework's instance closes with Close() and
 * applies the choice in AfterClose, while a copy made by openCopy is standalone, applies it in
 * guan, slides out and destroys itself. Both end in cguan, which does nothing if the language is
 * unchanged.
 */
#include "connect/changelange.h"

#include "connect/connect_util.h"
#include "connect/read_puzzle_con.h"
#include "connect/suye.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/language/l10n_sprite.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/widgets/canvas_match.h"

namespace {

constexpr float kSlide = 0.3f;

// Each theme has its own template: theme value 1 gives "Dialog/Connect/Language_Con_1".
std::string templatePath() {
    return std::string("Dialog/") + Changelange::kName + "_" +
           std::to_string(static_cast<int>(ShareClass::theme));
}

}  // namespace

void Changelange::start() {
    openAt(ShareClass::languenow, static_cast<int>(ShareClass::theme));
    // The scroll view is switched on after 0.3 s, as long as the slide of a standalone copy takes.
    invoke("scrrectactive", 0.3f, [this] { scrrectactive(); });
}

void Changelange::onEnable() {
    connect::setLabel(changeLanguageTitle, connect::text("Language", "Language"));
}

void Changelange::scrrectactive() {
    if (scrRect) scrRect->setEnabled(true);
}

void Changelange::slect(int index) {
    LanguageRows::slect(index, engine::Handle<engine::Component>(this));
}

void Changelange::cguan() {
    if (type == ShareClass::languenow) return;
    connect::prefs().setInt(kLanguageKey, type);
    // A total of -1 means not counted yet; Finish checks for it too before adding leaves.
    suye::num = -1;
    // Without a counter on screen the total and the stage are still the new language's.
    if (suye* tree = suye::single.get())
        tree->ReSetTree();
    else
        suye::recount();
    ShareClass::languageNow(type);
    ReadPuzzle_Con::initLanguage(type);
    L10NSprite::Init(type);
    connect::prefs().save();
}

void Changelange::guan() {
    connect::playSound(frame::kClickSound);
    if (!standalone) {
        Close();
        return;
    }
    // A standalone copy does not pass through AfterClose, so the choice is applied here, before
    // the slide out.
    cguan();
    // The copy may be gone when the tween ends, so it is looked up again through the handle; the
    // mask is hidden either way.
    engine::Handle<Changelange> self(this);
    engine::tweenLocalMoveY(connect::tweens(), object(), 1500, kSlide).onComplete([self] {
        if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(false);
        if (Changelange* copy = self.get()) {
            copy->object().setLocalPosition({0, 0, 0});
            copy->object().setActive(false);
            // Each opening makes a new copy: a closed one is never shown again.
            copy->world().destroy(&copy->object());
        }
    });
}

void Changelange::AfterClose() {
    Dialog::AfterClose();
    cguan();
}

Changelange* Changelange::openbtn() {
    return openCopy();
}

Changelange* Changelange::openCopy() {
    engine::Engine* e = engine::Engine::current();
    engine::Object* mask = ShareClass::zhepanl.get();
    const std::string path = templatePath();
    // Checked before the mask is shown, so this failure leaves the screen uncovered.
    if (!e || !mask || !e->world().hasTemplate(path)) {
        engine::log::error("Changelange: no picker to open at " + path);
        return nullptr;
    }
    mask->setActive(true);
    engine::Object* made = e->world().instantiate(path, mask);
    auto* copy = made->getComponent<Changelange>();
    if (!copy) {
        e->world().destroy(made);
        return nullptr;
    }
    copy->standalone = true;
    made->setActive(true);
    made->setLocalScale({1, 1, 1});
    // The template's own height is the end of the slide; the copy is first moved up to 1000 and
    // then travels back to it.
    const float y = made->localPosition().y;
    made->setLocalPosition({made->localPosition().x, 1000, 0});
    engine::tweenLocalMoveY(e->tweens(), *made, y, kSlide);
    return copy;
}

void space_newLanguageYdText::start() {
    if (engine::RectTransform* box = rt.get()) {
        // A canvas not measured yet counts as 1080 wide. The box scales with the width: 1080 gives
        // 1014 and 2160 gives 2028, while the height stays 224.
        const float width = CanvasMatch::canvasSize.x > 0 ? CanvasMatch::canvasSize.x : 1080;
        box->setSizeDelta({width * 1014 / 1080, 224});
    }
    connect::prefs().setInt(ShareClass::showChangLangYD, 1);
}

/*
 * Runs the ring animation behind the play buttons and fills in their labels. The base class
 * remembers each ring's scene scale on waking, loops over both rings once `startRings` is called,
 * and kills their tweens on disabling. The derived buttons start the loop when enabled and set
 * their own text beside it.
 */
#include "frame/widgets/playbtn.h"

#include <array>
#include <utility>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/language/sp_language_service.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

// Read before the loop touches the rings; a later reading could catch a ring in mid-shrink and
// make that its resting size.
void PulseRingsBase::awake() {
    if (img1) scale1_ = img1->object().localScale();
    if (img2) scale2_ = img2->object().localScale();
}

void PulseRingsBase::onDisable() {
    for (engine::Image* image : {img1.get(), img2.get()}) {
        if (!image) continue;
        // The scale tween runs on the object and the fade on the image, so each needs its own
        // kill.
        tweens().kill(&image->object());
        tweens().kill(image);
    }
}

void PulseRingsBase::startRings() {
    startRoutine(rings());
}

// The image jumps to scale 1 and shrinks back to its scene scale.
void PulseRingsBase::pop(engine::Image& image, engine::Vec3 sceneScale, int alpha) {
    image.object().setLocalScale({1, 1, 1});
    engine::tweenScale(tweens(), image.object(), sceneScale, 1.5f);
    image.setColor(engine::Color::bytes(255, 255, 255, alpha));
}

// One round, in seconds: ring 1 pops at 0 and fades from 1.3 to 1.8, ring 2 pops at 0.3 and fades
// from 1.5 to 2.0, and the next round begins at 2.2. The pop's colour reset undoes the last fade.
engine::Routine PulseRingsBase::rings() {
    for (;;) {
        if (img1) pop(*img1, scale1_, 73);
        co_await engine::seconds(0.3f);
        if (img2) pop(*img2, scale2_, 104);
        co_await engine::seconds(1.0f);
        if (img1) engine::tweenAlpha(tweens(), *img1, 0, 0.5f);
        co_await engine::seconds(0.2f);
        if (img2) engine::tweenAlpha(tweens(), *img2, 0, 0.5f);
        co_await engine::seconds(0.7f);
    }
}

// --- playbtn

void playbtn::start() {
    ShareClass::changeEvent.add(DelSendMsg(this, &playbtn::SetPlayBtn));
}

void playbtn::onEnable() {
    SetPlayBtn();
    if (img1 && img2) startRings();
}

void playbtn::onDisable() {
    PulseRingsBase::onDisable();
    ShareClass::changeEvent.remove(DelSendMsg(this, &playbtn::SetPlayBtn));
}

void playbtn::SetPlayBtn() {
    if (playText)
        playText->setText(Language::sp_LanguageService::Instance().GetStringByKey("PLAY", "PLAY"));
}

// --- playbtn2

std::string_view playbtn2::TitleFor(std::string_view systemLanguage) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTitles{{
        {"Danish", "Ord Forbind"},
        {"Dutch", "Woorden Verbinden"},
        {"French", "Mots Connectés"},
        {"German", "Wörter Verbinden"},
        {"Italian", "Parole Connesse"},
        {"Portuguese", "Palavras Conectadas"},
        {"Spanish", "Palabras Conectadas"},
    }};
    for (const auto& [language, title] : kTitles)
        if (language == systemLanguage) return title;
    return {};
}

void playbtn2::onEnable() {
    startRings();
    if (!wordSpaceText) return;
    if (!engine::Engine::current()->prefs().hasKey(ShareClass::space4_6NewUser)) return;
    // English has no entry in the title table, so without device services the label keeps the text
    // it already has, as for other unlisted languages.
    std::string language = "English";
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        language = device->system().systemLanguage();
    std::string_view title = TitleFor(language);
    if (!title.empty()) wordSpaceText->setText(std::string(title));
}

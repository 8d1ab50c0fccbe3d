/*
 * Shows a hidden banner and checks that its label component fills in the sale picture and the text
 * for the chosen language each time it becomes active.
 */
#include "services/notime_limitatin_ui.h"

#include <gtest/gtest.h>

#include "app_harness.h"
#include "frame/language/l10n_sprite.h"
#include "frame/state/share_class.h"

namespace {

TEST(SaleBannerLabel, ShowsTheSalePictureAndTextOfTheConnectLanguageEachTimeItShows) {
    // The app's own texts.
    enginetest::FreshStatics fresh;
    enginetest::Harness h{{.resourceRoot = enginetest::appResourceDir()}};
    ShareClass::languageNow(1);  // German
    auto sprite = std::make_shared<engine::Sprite>();
    L10NSprite::LangueSpritedir = {{"shop-special-1", sprite}};

    engine::Object* banner = h.world().createObject("Banner");
    // Hidden while it is built, so that the image and text are assigned before the label is first
    // shown.
    banner->setActive(false);
    auto* image = h.world().createObject("Img", banner)->addComponent<engine::Image>();
    auto* text = h.world().createObject("Label", banner)->addComponent<engine::Text>();
    auto* label = banner->addComponent<notimeLimitatinUI>();
    label->saleimg = image;
    label->limitTimeText = text;

    banner->setActive(true);
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(text->text(), "Zeitlich begrenztes Angebot!");

    // Absent parts are skipped.
    banner->setActive(false);
    label->saleimg = nullptr;
    // Clears the earlier text, so the check below passes only if showing the banner writes it
    // again.
    text->setText("");
    banner->setActive(true);
    EXPECT_EQ(text->text(), "Zeitlich begrenztes Angebot!");
}

}  // namespace

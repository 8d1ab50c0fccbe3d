// The Connect daily slot machine in both themes: three digit reels behind one window, the Spin
// button, the close button and two decorative coins that bounce below the window.

#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_dialogs.h"
#include "connect/slot.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"

namespace connect::scenes {

namespace art = frame::scenes::art;
using engine::Object;

// Lays out the machine and fills the handles of Daily, which later finds its cells by index only.
// The order in btn and text therefore has to match what Daily::zhunandong expects.
Object* buildSlotMachine(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "SlotMachine_Con", parent);
    auto* dialog = root->addComponent<Daily>();
    engine::Handle<Daily> self(dialog);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {900, 1040}, "DAILY BONUS", &title);
    dialog->dailyTitle = title;

    // The mask hides the cells waiting above. The window reaches 130 over its centre, and a
    // waiting cell at 240 with half its height, 110, begins exactly there.
    Object* window = box(w, "Reels", body, {0, 160}, {740, 260});
    frame::scenes::image(window, art::plate(30), look.row, true);
    window->addComponent<engine::RectMask>();
    // Cell i belongs to reel i % 3, with 0 to 2 in view and 3 to 5 one pitch higher. Cell 4, for
    // example, is reel 1 at x = 0, y = 240. The 240 has to equal kReelPitch in slot.cpp, or the
    // reels would jump when they reset.
    for (int i = 0; i < 6; ++i) {
        const int reel = i % 3;
        const float x = 240.f * static_cast<float>(reel) - 240;
        Object* cell =
            box(w, "Cell" + std::to_string(i), window, {x, i < 3 ? 0.f : 240.f}, {200, 220});
        frame::scenes::image(cell, art::plate(24), look.tileFound, true);
        dialog->btn[static_cast<std::size_t>(i)] = &engine::RectTransform::of(*cell);
        dialog->text[static_cast<std::size_t>(i)] =
            text(w, "Digit", cell, {0, 0}, {200, 200}, "0", 150, look.keyLetter);
    }

    Object* coins = box(w, "Coins", body, {0, -300}, {800, 10});
    for (float x : {-330.f, 330.f}) {
        // The resting height of 80 is also where dailyjibi::hops lets a coin land, so the two
        // values must change together.
        Object* coin = box(w, "Coin", coins, {x, 80}, {80, 80});
        frame::scenes::image(coin, art::disc(), look.coin);
        coin->addComponent<dailyjibi>();
    }

    engine::Button* spin = roundButton(w, "Spin", body, {0, -130}, {420, 140}, look.accent, "Spin",
                                       look.accentText, [self] {
                                           if (Daily* d = self.get()) d->spin();
                                       });
    // Kept so that spin() can switch the button off once it has been used.
    dialog->spinbtn = spin;
    dialog->Spin = spin->object().find("Text")->getComponent<engine::Text>();
    Object* close =
        &roundButton(w, "Close", body, {0, 0}, {110, 110}, look.button, "X", look.buttonText,
                     [self] {
                         if (Daily* d = self.get()) d->guan();
                     })
             ->object();
    // Anchors first, then the offset, which counts from the panel's top right corner.
    engine::RectTransform::of(*close).setAnchors({1, 1}, {1, 1});
    engine::RectTransform::of(*close).setAnchoredPosition({-60, -60});
    // Daily::spin hides this object while the reels roll.
    dialog->guanbtn = close;
    return root;
}

}  // namespace connect::scenes

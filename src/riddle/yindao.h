#pragma once
// The Riddle tutorial dialog ("Riddle/Help_Rid"): three animated pages on tracing a word, the
// reset button and hints, which follow each other by themselves and turn by a swipe, a tap on
// either side of the screen or the arrows. It opens by itself before the very first level, which
// it starts when it closes, and from the level screen's help button. Closing destroys it.

#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Yindao : public Dialog {
    ENGINE_COMPONENT("Yindao", "Yindao")

public:
    static constexpr const char* kName = "Riddle/Help_Rid";
    static constexpr int kPages = 3;

    // The page shown.
    int index = 0;
    // Closing the dialog starts the level.
    bool isstart = false;
    // The dialog is closing; paging is ignored.
    bool isskin = false;
    // Screen x of the last touch down and touch up.
    float sposx = 0;
    float jposx = 0;

    // --- scene data
    std::array<engine::Handle<engine::Image>, kPages> dian;
    // 0 the current page's dot, 1 another page's.
    std::array<engine::SpritePtr, 2> dianIm;
    // 0 back, 1 forward.
    std::array<engine::Handle<engine::Button>, 2> zy;
    // 0 for the tracing and hint pages, 1 for the reset page.
    std::array<engine::Handle<engine::Object>, 2> explain;
    engine::Handle<engine::Object> Game;
    std::array<engine::Handle<engine::Image>, 3> words;
    std::array<engine::Handle<engine::Text>, 3> wText;
    // 0 normal, 1 selected.
    std::array<engine::SpritePtr, 2> Image;
    engine::Color textOriColor, textTarColor;
    engine::Handle<engine::Object> Ftran;
    // On the three tiles, then on the hint button.
    std::array<engine::Vec3, 4> figerPos{};
    engine::Handle<engine::ParticleSystem> figersys;
    engine::Handle<engine::Object> cz;
    engine::Handle<engine::Object> thempic;
    engine::Handle<engine::Image> hint;
    engine::Handle<engine::Text> hins;
    engine::Handle<engine::Object> hintM;
    std::array<engine::Handle<engine::Object>, 3> hvalue;
    std::array<engine::Handle<engine::Text>, 3> htext;
    engine::Handle<engine::Object> pg;
    // Start, bend and end of the hint item's flight.
    engine::Vec3 hintmp{}, p{}, vp{};

    // Turns the page by d; nothing beyond the first and last page.
    void indexchange(int d);

    void BeforClose() override;
    void AfterClose() override;

protected:
    void start() override;
    void update() override;

private:
    void ks();
    void stopPages();
    void playPage();
    void setTile(int i, bool selected);
    void showCount(int n);
    engine::Routine page0();
    engine::Routine page1();
    engine::Routine page2();
};

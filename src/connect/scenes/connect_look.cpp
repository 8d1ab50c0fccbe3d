/*
 * Fills one palette for each theme and hands out shared, read-only references to them. The two
 * builders set the same fields in the same order, so a new field in ConnectLook needs a value in
 * both, or one theme falls back to the field's default. Recipes fetch a palette through
 * connectLook and never build one themselves.
 */
#include "connect/scenes/connect_look.h"

namespace connect::scenes {

namespace {

using engine::Color;

ConnectLook space() {
    ConnectLook l;
    // Recipes can test this flag in place of the theme; the shop uses it to decide whether to add
    // its lamps.
    l.ocean = false;
    l.title = Color::white();
    l.subtitle = Color::bytes(190, 200, 255);
    // The fourth byte is the opacity: 200 of 255 lets the background show through, and three bytes
    // give an opaque colour.
    l.tileEmpty = Color::bytes(70, 60, 140, 200);
    l.tileFound = Color::bytes(120, 90, 230);
    l.tileEdge = Color::bytes(170, 160, 255);
    l.star = Color::bytes(255, 214, 90);
    l.wheel = Color::bytes(40, 30, 90, 200);
    l.wheelEdge = Color::bytes(140, 120, 255);
    l.key = Color::bytes(80, 60, 170);
    l.keySelected = Color::bytes(0, 200, 255);
    l.keyLetter = Color::white();
    l.keyGlow = Color::bytes(120, 230, 255);
    l.trace = Color::bytes(0, 200, 255);
    l.traceGlow = Color::bytes(180, 240, 255);
    l.displayBox = Color::bytes(60, 40, 140, 230);
    l.displayText = Color::white();
    l.button = Color::bytes(90, 70, 190);
    l.buttonText = Color::white();
    l.accent = Color::bytes(255, 170, 40);
    l.accentText = Color::white();
    l.coin = Color::bytes(255, 200, 40);
    l.leaf = Color::bytes(90, 220, 120);
    l.dialog = Color::bytes(36, 28, 86);
    l.dialogEdge = Color::bytes(140, 120, 255);
    l.dialogTitle = Color::bytes(255, 214, 90);
    l.dialogText = Color::white();
    l.row = Color::bytes(70, 56, 150);
    l.toast = Color::bytes(20, 10, 50, 220);
    l.toastText = Color::white();
    l.wheelRadius = 280;
    return l;
}

// Surfaces are light here, so the text on them has to be dark: keyLetter and dialogText differ
// from Space for that reason, while captions on coloured buttons stay white.
ConnectLook ocean() {
    ConnectLook l;
    l.ocean = true;
    l.title = Color::white();
    l.subtitle = Color::bytes(230, 250, 255);
    l.tileEmpty = Color::bytes(255, 255, 255, 210);
    l.tileFound = Color::bytes(255, 214, 140);
    l.tileEdge = Color::bytes(40, 120, 170);
    l.star = Color::bytes(255, 160, 40);
    l.wheel = Color::bytes(255, 255, 255, 170);
    l.wheelEdge = Color::bytes(40, 120, 170);
    l.key = Color::bytes(255, 250, 235);
    l.keySelected = Color::bytes(255, 110, 90);
    l.keyLetter = Color::black();
    l.keyGlow = Color::bytes(255, 200, 180);
    l.trace = Color::bytes(255, 110, 90);
    l.traceGlow = Color::bytes(255, 220, 200);
    l.displayBox = Color::bytes(255, 110, 90);
    l.displayText = Color::white();
    l.button = Color::bytes(30, 140, 200);
    l.buttonText = Color::white();
    l.accent = Color::bytes(255, 140, 60);
    l.accentText = Color::white();
    l.coin = Color::bytes(255, 196, 30);
    l.leaf = Color::bytes(60, 180, 90);
    l.dialog = Color::bytes(250, 248, 240);
    l.dialogEdge = Color::bytes(30, 140, 200);
    l.dialogTitle = Color::bytes(30, 110, 170);
    l.dialogText = Color::bytes(40, 50, 70);
    l.row = Color::bytes(225, 240, 250);
    l.toast = Color::bytes(20, 60, 90, 220);
    l.toastText = Color::white();
    l.wheelRadius = 250;
    return l;
}

}  // namespace

// Both palettes are built on the first call and live until the program ends, so callers may keep
// the reference. A theme other than Ocean gets the Space palette.
const ConnectLook& connectLook(Theme theme) {
    static const ConnectLook spaceLook = space();
    static const ConnectLook oceanLook = ocean();
    return theme == Theme::Ocean ? oceanLook : spaceLook;
}

}  // namespace connect::scenes

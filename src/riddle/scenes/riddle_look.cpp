/*
 * Holds the colours and tile measures of the two themes as plain data. The functions space and
 * ocean each fill a RiddleLook, and riddleLook keeps one finished copy of both and returns a
 * reference to the one asked for. The builders read their colours from that reference and pass the
 * TileArt values on to the sprite drawing, so a change here reaches the pieces built from that
 * field.
 */
#include "riddle/scenes/riddle_look.h"

namespace riddle::scenes {

namespace {

using engine::Color;

// Fills the Space look. The TileArt values are positional: top, bottom, rim, lip, then rim width
// and lip height in pixels. Swapping two colours would still compile, so keep to that order.
RiddleLook space() {
    RiddleLook l;
    l.skyTop = Color::bytes(10, 12, 42);
    l.skyBottom = Color::bytes(40, 22, 86);
    // The optional fourth number is the alpha: 190 of 255 is about three quarters opaque.
    l.sparkle = Color::bytes(255, 255, 255, 190);
    l.title = Color::bytes(255, 220, 120);
    l.subtitle = Color::bytes(200, 206, 255);
    // Top and bottom are equal, which gives a flat face without a gradient. With a lip height of 0
    // tileSprite skips the lip, so its clear colour is a mere placeholder; the other flat tiles
    // below do the same.
    l.tracedPill = {Color::bytes(20, 26, 70, 230),
                    Color::bytes(20, 26, 70, 230),
                    Color::bytes(96, 110, 220),
                    Color::clear(),
                    4,
                    0};
    l.traced = Color::bytes(161, 230, 230);
    l.board = {Color::bytes(30, 34, 92, 200),
               Color::bytes(24, 26, 74, 200),
               Color::bytes(86, 96, 200, 220),
               Color::clear(),
               4,
               0};
    // The lip of 12 is taken out of the tile's own height, so the face ends 12 pixels above the
    // bottom edge.
    l.block = {Color::bytes(86, 92, 196),
               Color::bytes(58, 60, 150),
               Color::bytes(130, 140, 236),
               Color::bytes(30, 30, 92),
               3,
               12};
    // Keeps the lip height of `block`, so the face has the same size and place when a letter is
    // selected; the colours change and the rim doubles from 3 to 6.
    l.blockSelected = {Color::bytes(22, 92, 112),
                       Color::bytes(14, 64, 88),
                       Color::bytes(161, 230, 230),
                       Color::bytes(8, 36, 52),
                       6,
                       12};
    l.burst = Color::bytes(161, 230, 230);
    l.slot = {Color::bytes(26, 30, 80),
              Color::bytes(20, 22, 64),
              Color::bytes(100, 112, 220),
              Color::clear(),
              5,
              0};
    // The same build as `slot`, set apart by a gold rim of 7 pixels instead of 5.
    l.slotLottery = {Color::bytes(60, 40, 90),
                     Color::bytes(44, 28, 72),
                     Color::bytes(255, 200, 80),
                     Color::clear(),
                     7,
                     0};
    l.slotText = Color::white();
    l.slotGlow = Color::bytes(255, 210, 90);
    l.star = Color::bytes(255, 214, 102);
    l.button = {Color::bytes(134, 96, 255),
                Color::bytes(98, 62, 226),
                Color::bytes(176, 150, 255),
                Color::bytes(58, 32, 150),
                3,
                10};
    l.buttonText = Color::white();
    l.hintButton = {Color::bytes(255, 196, 70),
                    Color::bytes(236, 150, 30),
                    Color::bytes(255, 226, 140),
                    Color::bytes(150, 86, 10),
                    3,
                    10};
    l.badge = Color::bytes(255, 84, 112);
    l.badgeText = Color::white();
    l.haloColour = Color::bytes(161, 230, 230, 200);
    l.tip = {Color::bytes(255, 250, 230),
             Color::bytes(255, 240, 200),
             Color::bytes(255, 200, 80),
             Color::clear(),
             3,
             0};
    l.tipText = Color::bytes(40, 30, 80);
    // The top colour serves twice: buildSuccessPanel also uses it, with its own alpha, for the
    // glow behind the score tree.
    l.dialog = {Color::bytes(36, 40, 104),
                Color::bytes(26, 28, 78),
                Color::bytes(120, 130, 240),
                Color::clear(),
                6,
                0};
    l.dialogTitle = Color::bytes(255, 220, 120);
    l.dialogText = Color::bytes(226, 230, 255);
    // A copy of the finished `button`, so this line must stay after that assignment. Placed
    // earlier it would copy a tile whose rim and lip are still 0.
    l.dialogButton = l.button;
    // Two thirds opaque (170 of 255), so the level stays faintly visible behind the win's panel.
    l.finishShade = Color::bytes(6, 8, 30, 170);
    l.compliment = Color::bytes(255, 220, 120);
    l.leaf = Color::bytes(120, 220, 140);
    // The order is the order on the wheel: entry 0 is centred at the top, entry 1 at 60 degrees
    // clockwise, entry 5 at 300. Neighbours, including the last and the first, should differ
    // clearly, as no line is drawn between sectors.
    l.wheel = {Color::bytes(255, 84, 112), Color::bytes(98, 62, 226), Color::bytes(22, 140, 170),
               Color::bytes(236, 150, 30), Color::bytes(60, 160, 90), Color::bytes(200, 60, 200)};
    l.wheelText = Color::white();
    l.pointer = Color::bytes(255, 220, 120);
    return l;
}

// Fills the Ocean look with the same fields as Space. A field added to RiddleLook needs a value in
// both functions, or one theme falls back to its default.
RiddleLook ocean() {
    RiddleLook l;
    l.skyTop = Color::bytes(120, 214, 240);
    l.skyBottom = Color::bytes(20, 132, 190);
    l.sparkle = Color::bytes(255, 255, 255, 70);
    // Set in this theme alone; Space keeps the default of false and so gets stars.
    l.bubbles = true;
    l.title = Color::bytes(8, 62, 96);
    l.subtitle = Color::bytes(20, 90, 128);
    l.tracedPill = {Color::bytes(255, 255, 255, 215),
                    Color::bytes(240, 250, 255, 215),
                    Color::bytes(255, 255, 255),
                    Color::clear(),
                    3,
                    0};
    l.traced = Color::bytes(232, 96, 56);
    // Both face colours are pure white and differ in alpha alone, 90 at the top and 60 at the
    // bottom, so the board is a veil over the sea that thins downwards.
    l.board = {Color::bytes(255, 255, 255, 90),
               Color::bytes(255, 255, 255, 60),
               Color::bytes(255, 255, 255, 170),
               Color::clear(),
               4,
               0};
    l.block = {Color::bytes(255, 251, 238),
               Color::bytes(246, 230, 200),
               Color::bytes(255, 255, 255),
               Color::bytes(204, 170, 120),
               2,
               12};
    // Uses the same four colours as `hintButton` below, with a lip of 12 to match `block` where
    // the button has 10. To recolour the coral accent, change both.
    l.blockSelected = {Color::bytes(255, 150, 100),
                       Color::bytes(240, 104, 70),
                       Color::bytes(255, 200, 160),
                       Color::bytes(176, 64, 40),
                       3,
                       12};
    l.burst = Color::bytes(255, 236, 160);
    // A face close to white with a lip height of 0, so the blue rim is what outlines an empty
    // slot.
    l.slot = {Color::bytes(255, 255, 255),
              Color::bytes(232, 244, 250),
              Color::bytes(150, 206, 230),
              Color::clear(),
              5,
              0};
    l.slotLottery = {Color::bytes(255, 246, 224),
                     Color::bytes(255, 232, 196),
                     Color::bytes(255, 140, 60),
                     Color::clear(),
                     7,
                     0};
    l.slotText = Color::bytes(71, 78, 96);
    l.slotGlow = Color::bytes(255, 160, 60);
    l.star = Color::bytes(255, 170, 40);
    l.button = {Color::bytes(0, 176, 186),
                Color::bytes(0, 140, 160),
                Color::bytes(120, 230, 230),
                Color::bytes(0, 84, 104),
                3,
                10};
    l.buttonText = Color::white();
    l.hintButton = {Color::bytes(255, 150, 100),
                    Color::bytes(240, 104, 70),
                    Color::bytes(255, 200, 160),
                    Color::bytes(176, 64, 40),
                    3,
                    10};
    l.badge = Color::bytes(0, 100, 150);
    l.badgeText = Color::white();
    l.haloColour = Color::bytes(255, 255, 255, 210);
    l.tip = {Color::bytes(255, 255, 255),
             Color::bytes(240, 250, 255),
             Color::bytes(0, 150, 170),
             Color::clear(),
             3,
             0};
    l.tipText = Color::bytes(8, 62, 96);
    l.dialog = {Color::bytes(255, 255, 255),
                Color::bytes(228, 246, 252),
                Color::bytes(0, 160, 180),
                Color::clear(),
                6,
                0};
    l.dialogTitle = Color::bytes(0, 96, 128);
    l.dialogText = Color::bytes(40, 60, 80);
    // Copied after `button` is set, for the same reason as in Space: a later change to `button`
    // above carries over to the dialogs.
    l.dialogButton = l.button;
    l.finishShade = Color::bytes(0, 60, 90, 150);
    l.compliment = Color::white();
    l.leaf = Color::bytes(70, 170, 90);
    // The alpha of these entries does not matter, since wheelFaceSprite sets it to 1 before
    // painting.
    l.wheel = {Color::bytes(240, 104, 70), Color::bytes(0, 160, 180),  Color::bytes(255, 190, 60),
               Color::bytes(60, 130, 220), Color::bytes(90, 190, 120), Color::bytes(230, 90, 160)};
    l.wheelText = Color::white();
    l.pointer = Color::bytes(240, 104, 70);
    return l;
}

}  // namespace

// Both looks are built on the first call, whichever theme it asks for, and last until the program
// ends, so callers may keep the reference. Initialisation of static locals is thread-safe in C++.
// A theme other than Space gets the Ocean look.
const RiddleLook& riddleLook(Theme theme) {
    static const RiddleLook kSpace = space();
    static const RiddleLook kOcean = ocean();
    return theme == Theme::Space ? kSpace : kOcean;
}

}  // namespace riddle::scenes

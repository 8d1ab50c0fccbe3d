/*
 * Supplies the Search screen's colours for each theme. A look combines the shared panel look,
 * which the dialogs use, with colours for the board, info area, words and buttons; gameSeaLook
 * picks between the two.
 */
#include "search/scenes/game_sea_look.h"

namespace search::scenes {

namespace {

using engine::Color;
using services::scenes::PanelGame;
using services::scenes::panelLook;

GameSeaLook space() {
    GameSeaLook look;
    look.panel = panelLook(PanelGame::Search, Theme::Space);
    look.board = Color::bytes(236, 240, 255);
    look.boardEdge = Color::bytes(40, 206, 240);
    // The fourth value is opacity: 220 of 255 is about 86%, so the background shows through
    // slightly.
    look.info = Color::bytes(20, 24, 64, 220);
    look.infoCaption = Color::bytes(140, 160, 210);
    look.infoValue = Color::white();
    look.word = Color::bytes(226, 232, 255);
    look.selectionText = Color::white();
    look.pauseButton = Color::bytes(40, 60, 120);
    look.hintButton = Color::bytes(255, 190, 50);
    look.shopButton = Color::bytes(22, 150, 200);
    look.buttonText = Color::white();
    return look;
}

GameSeaLook ocean() {
    GameSeaLook look;
    look.panel = panelLook(PanelGame::Search, Theme::Ocean);
    look.board = Color::bytes(255, 255, 255);
    look.boardEdge = Color::bytes(64, 120, 246);
    look.info = Color::bytes(248, 253, 255, 235);
    look.infoCaption = Color::bytes(100, 120, 160);
    look.infoValue = Color::bytes(20, 60, 150);
    look.word = Color::bytes(20, 50, 100);
    look.selectionText = Color::white();
    look.pauseButton = Color::bytes(64, 120, 246);
    look.hintButton = Color::bytes(255, 150, 60);
    look.shopButton = Color::bytes(22, 180, 166);
    look.buttonText = Color::white();
    return look;
}

}  // namespace

// Both looks are built on the first call and live until the program ends, so callers may keep the
// reference.
const GameSeaLook& gameSeaLook(Theme theme) {
    static const GameSeaLook looks[2] = {space(), ocean()};
    // The order must match the array above; a theme other than Space gets the ocean look.
    return looks[theme == Theme::Space ? 0 : 1];
}

}  // namespace search::scenes

/*
 * Polls the static coin balance on update and rewrites the label only when the number has changed.
 */
#include "cross/screens/vx_coin_text.h"

#include <string>

#include "services/vx_coin_recorder.h"

void vx_CoinText::update() {
    const int balance = vx_CoinRecorder::jinbinum;
    // _shown starts at -2, so a first balance of -1 still differs and blanks the text.
    if (balance == _shown) return;
    _shown = balance;
    if (engine::Text* t = text.get()) t->setText(balance < 0 ? "" : std::to_string(balance));
}

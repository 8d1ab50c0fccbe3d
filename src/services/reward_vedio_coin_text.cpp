/*
 * Writes the reward amount from ShareClass into the label once, at start.
 */
#include "services/reward_vedio_coin_text.h"

#include <string>

#include "frame/state/share_class.h"

void rewardVedioCoinText::start() {
    if (engine::Text* text = coinText.get())
        text->setText(std::to_string(ShareClass::EncourageVedioReward));
}

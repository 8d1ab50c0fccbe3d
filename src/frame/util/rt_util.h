#pragma once
// The rate prompts of Riddle and Search and the store and mail actions behind every game's rate
// and support buttons. The component logs the app's launch once per process; the operations are
// static, so any screen reaches them.

#include <string>

#include "engine/core/component.h"

class RtUtil : public engine::Component {
    ENGINE_COMPONENT("RtUtil", "RtUtil")

public:
    static constexpr const char* kStoreApp = "com.android.vending";
    static constexpr const char* kRateWinsKey = "rateSnum";
    static constexpr const char* kRiddleRate =
        "Could you please take a moment to "
        "<color=\"#e62323\">rate it</color>? Thanks for "
        "your support!";
    static constexpr const char* kRiddleRateReward =
        "Like our game? Give us a 5 stars to get 5 hints?";
    static constexpr int kRateReward = 5;

    // The launch event was logged in this process.
    static inline bool launchflag = false;
    // The Riddle level just solved; -1 before any.
    static inline int level = -1;

    // Opens the app's store page for rating (the store app when installed, else the store's web
    // page), stores "rted" = 1 and saves. False, doing nothing, off Android.
    static bool doRate();
    // doRate, and 5 hints for the reward prompt when the page opened.
    static void rtUs(bool normalflag);
    // Opens the system mail composer to the support address, subject "Game Support".
    static void mailUs();
    // The privacy-policy page (a setting).
    static std::string privacyPolicyAddress();

    // The rate milestones: Search wins 5 and 10 (plain) and 15 (reward), each once; Riddle levels
    // 15 and 25 (plain) and 35 (reward). Nothing once the player has rated.
    static void popupDialog();
    // Shows the current game's rate panel, plain or with the reward.
    static void showRtDialog(bool normalflag);

protected:
    void start() override;
};

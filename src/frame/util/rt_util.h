#pragma once
// The rate and support-mail actions shared by the games' settings and rate prompts.

#include <string>

class RtUtil {
public:
    static constexpr const char* kStoreApp = "com.android.vending";

    // Opens the app's store page for rating (the store app when installed, else the store's web
    // page), stores "rted" = 1 and saves. False, doing nothing, off Android.
    static bool doRate();
    // Opens the system mail composer to the support address, subject "Game Support".
    static void mailUs();
    // The privacy-policy page (a setting).
    static std::string privacyPolicyAddress();
};

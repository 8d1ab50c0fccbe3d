#pragma once
// The app's outside addresses, from the settings member "links" (each member optional):
//   "links": {"supportMail": "...", "storeWebHost": "https://...", "privacyPolicy": "https://...",
//             "moreGames": ["com.example.one", ...]}

#include <array>
#include <string>

struct AppLinks {
    std::string supportMail = "support@wordgames.app";
    // The platform store's web host; the page of an app is <host>/store/apps/details?id=<id>.
    std::string storeWebHost = "https://play.google.com";
    std::string privacyPolicy = "https://wordgames.app/privacy";
    // The store package ids of the other apps the Riddle settings list, one per button.
    std::array<std::string, 4> moreGames{"app.wordgames.lexigrove", "app.wordgames.tilebrook",
                                         "app.wordgames.quipwell", "app.wordgames.runestack"};

    // The engine's settings over these defaults; the defaults without an engine.
    static AppLinks fromSettings();
    // "market://details?id=<id>" when the store app is installed, else the store's web page.
    std::string storePage(const std::string& appId, bool storeAppInstalled) const;
};

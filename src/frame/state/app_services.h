#pragma once
// What the frame's start-up and mode selection ask of the libraries built on the frame: the live
// services (the server strategy configuration, analytics, the advert cover) and the four games'
// data. The program makes one implementation for its whole run; while none lives, the frame logs
// what it has to skip and goes on, so the frame also runs alone (its own tests).

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/analytics.h"

namespace frame {

// The games of the mode selection, numbered as "LastModeSelect" stores them.
enum class GameMode { Connect = 0, Cross = 1, Search = 2, Riddle = 3 };

// The server strategy configuration holder as the frame reads it.
class ServerConfig {
public:
    virtual ~ServerConfig() = default;
    // Maps the text and, when its root has Strategies, makes it the configuration in use. False
    // (logged with `source`) otherwise: the holder keeps what it had.
    virtual bool Apply(std::string_view text, std::string_view source) = 0;
    // As Apply, but only a document that holds every member the games read, each in its sane
    // range; anything else is logged with what is wrong and leaves the holder as it was. What
    // comes from the server or the data folder goes through here.
    virtual bool Accept(std::string_view text, std::string_view source) = 0;
    // Strategies.InitialCoins: the Connect starting coins.
    virtual int InitialCoins() const = 0;
    // Strategies.Video.PayCountry: region codes in double quotes ("\"US\"").
    virtual std::vector<std::string> PayCountry() const = 0;
    // How often the update prompt may show for the running app version; 0 for none.
    virtual int RemindTimes() const = 0;
    // The update prompt's title, content and button texts in the system language.
    virtual std::vector<std::string> UpdateContent() const = 0;
};

class AppServices {
public:
    // The one made last that still lives; none outside the program.
    static AppServices* current() { return current_.load(); }

    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // A new holder with no configuration yet, registered as the one the games read.
    virtual std::unique_ptr<ServerConfig> makeServerConfig() = 0;
    // The second analytics service is ready. Called on that service's own thread.
    virtual void secondAnalyticsReady() = 0;
    virtual void logEvent(const std::string& name, const engine::EventParameters& parameters) = 0;
    // The advert cover is over the screen: the selection ignores the back key meanwhile.
    virtual bool advertCovering() const = 0;
    // The game's data readers and the services' flags, before its home scene loads.
    virtual void prepareGame(GameMode mode) = 0;

    // --- what the shared rate prompts read of the games
    // Search is the current game (its hint label rules apply), Riddle otherwise.
    virtual bool searchIsCurrent() const = 0;
    // The Search wins so far.
    virtual int searchWinCount() const = 0;
    // Adds hints to the Riddle/Search balance through its label when one is on screen.
    virtual void creditHints(int hints) = 0;
    // The Riddle region's lower prices apply (India).
    virtual bool indiaPrices() const = 0;

protected:
    // Registers itself until it goes; the one registered before comes back then.
    AppServices() : previous_(current_.exchange(this)) {}
    virtual ~AppServices() { current_.store(previous_); }

private:
    // Atomic: the analytics service's thread reads it.
    static inline std::atomic<AppServices*> current_{nullptr};
    AppServices* previous_;
};

}  // namespace frame

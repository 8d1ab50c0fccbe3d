#pragma once
// The holder of the server strategy configuration: keeps the mapped document and derives what the
// Connect economy, the advert pacing and the update and rate prompts read from it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "services/server_data.h"

class NewCelue {
public:
    static constexpr const char* kRemindVersionKey = "REMINDVERSION";

    // Registers itself as `single`; the one made last is the one read.
    NewCelue();
    ~NewCelue();
    NewCelue(const NewCelue&) = delete;
    NewCelue& operator=(const NewCelue&) = delete;

    static inline NewCelue* single = nullptr;
    // The package reward range, -1 until first read; kept for the rest of the run.
    static inline int RewardMin = -1;
    static inline int RewardMax = -1;  // exclusive

    Server::Data::ConfigRoot config;

    // Maps a document and replaces `config` whole. A text that does not read, or whose root has
    // no Strategies, leaves the previous tree in place (logged with `source`) and gives false.
    bool Apply(std::string_view text, std::string_view source);
    // Applies only a complete document whose values lie in their sane ranges
    // (Server::Data::configProblems); any other is logged with its faults and gives false.
    bool Accept(std::string_view text, std::string_view source);
    // Called once the configuration is set; nothing is left to prepare.
    void Init() {}

    // --- values read straight from Strategies
    static int HintPrice();
    static int SpecialWordReward();
    static int BounsWordREward();
    static std::string specialOfferTimeLimitation();
    // Writes into the loaded tree, until the document is applied again.
    static void specialOfferTimeLimitation(std::string value);
    static const std::vector<int>& specialOfferShowLevels();
    static const std::vector<int>& specialOfferShowDays();
    static const std::vector<std::string>& NormalCountryList();
    static const std::vector<std::string>& RatePayCountryList();
    static const std::vector<Server::Data::DailySpin>& DailySpins();
    static std::string GetAppid();

    // --- derived values
    // A random Connect pack reward from Package_reward, both ends included; 0 (logged) when the
    // range does not read.
    static int RandReward();
    // The update reminders for the running app version, or for `version` ("1.3"); 0 when none
    // applies (then the stored reminder count goes back to 0) or when a version list is malformed.
    static int getRemindTimes();
    static int getRemindTimes(std::string_view version);
    // Title, content and button texts of the update prompt in the system language.
    static std::array<std::string, 3> getUpdateContent();
    // The special offer is available this many days (with fractions) after install.
    static bool SpecialOfferAvailable(double daysSinceInstall);

    // The daily slot entry that wins draw `r` (0 to 99), -1 when none does.
    static int DailySpinIndex(const std::vector<Server::Data::DailySpin>& spins, int r);
    // A daily slot prize: a weighted entry, then a coin amount in its range (upper end
    // excluded); 50 to 64 when no entry wins or the entry's range does not read.
    static int DailySpinPrize(engine::Random& random);

    // The SIM region (upper-cased, "CN" when empty) in double quotes is one of `list`'s entries.
    static bool RegionMatches(const std::vector<std::string>& list, std::string_view simRegion);

    // "min-max" as two integers; nullopt when it does not read.
    static std::optional<std::pair<int, int>> ParseRange(std::string_view text);

private:
    static const Server::Data::Strategies& strategies();
    static Server::Data::Strategies* loaded();
};

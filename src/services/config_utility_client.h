#pragma once
// The app's client of the native ad library: starts it with the local advert configuration,
// waits (over frames, on its host component) for the remote configuration and the mediation
// set-up, creates the banner and interstitial objects and forwards the advert service's calls.
// Calls that need an answer run on the Android UI thread while the main thread waits, at most
// `uiWaitLimit`; a wait that runs out answers false.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/device/android.h"
#include "services/i_config_utility_client.h"

namespace ConfigUtility {

// The publisher's account values.
struct AdAccount {
    std::string domain = "wordgames.example.com";
    std::vector<std::string> testDevices = {
        "3F1A9C2B7D5E4F60A1B2C3D4E5F60718", "9B8A7C6D5E4F30211A2B3C4D5E6F7081",
        "6c1f0e52-3b9a-4d7e-8f21-0a9b8c7d6e5f", "d2e4f6a8-1b3c-4e5f-9a7b-2c4d6e8f0a1b"};
    std::string maxBanner = "a1b2c3d4e5f60718";
    std::string admobbanner = "ca-app-pub-1234567890123456/1234567890";
    std::string admobbanner2 = "ca-app-pub-1234567890123456/2345678901";
    std::string maxInter = "b2c3d4e5f6071829";
    std::string admobinter = "ca-app-pub-1234567890123456/3456789012";
    std::string maxReward = "c3d4e5f60718293a";
    std::string admobreward = "ca-app-pub-1234567890123456/4567890123";
};

class ConfigUtilityClient final : public IConfigUtilityClient {
public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    static constexpr float kConfigWait = 3.0f;
    static constexpr float kFinalWait = 3.0f;

    ConfigUtilityClient(engine::AdLibrary& library, engine::AndroidRuntime& android,
                        AdAccount account = {});
    ~ConfigUtilityClient() override;

    void initialize(engine::Component* host, std::function<void()> initializeCallback) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    bool ShowInterstitial(int placeid) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    bool ShowRewardAd() override;
    void CleanUp() override;

    // The local advert configuration handed to the library.
    static std::string getLocalConfig(const AdAccount& account);

    bool isInitialed = false;
    BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
    std::chrono::milliseconds uiWaitLimit{5000};

    bool adCreating() const;
    bool adCreatingFinished() const;
    bool maxFinished() const;

private:
    // What the UI and library threads write; it outlives the client while their work is queued.
    struct Shared {
        std::atomic<bool> adCreating{false};
        std::atomic<bool> adCreatingFinished{false};
        std::atomic<bool> maxFinished{false};
        std::atomic<bool> configUpdated{false};
        std::mutex mutex;
        std::shared_ptr<engine::InterstitialAd> interad;
        std::shared_ptr<engine::BannerView> adview;
    };

    void initialConfigUtility(const std::string& activity);
    void initialAdManager(const std::string& activity);
    engine::Routine waitForAdManager(float timeout, std::string activity);
    std::shared_ptr<engine::InterstitialAd> interad() const;
    std::shared_ptr<engine::BannerView> adview() const;
    // Runs `call` on the UI thread and waits for its answer; false when the wait runs out.
    bool askUiThread(const char* what, std::function<bool()> call);

    engine::AdLibrary& library_;
    engine::AndroidRuntime& android_;
    AdAccount account_;
    std::function<void()> initializeCallback_;
    // The wait runs on the host, which may outlive this client: the client stops it as it goes.
    engine::RoutineHandle wait_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace ConfigUtility

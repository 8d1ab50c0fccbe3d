/*
 * Connects the frame, which knows the games only through abstract interfaces, to the concrete game
 * and service libraries. GameServices mostly forwards to static state and singletons of those
 * libraries, and installs two static hooks for as long as it lives. Choosing a game runs
 * prepareGame, which loads that game's language or puzzles and sets the shared flags that the
 * advert and coin code keep. The free functions at the end register scenes with a world and create
 * the service objects of the start-up scene.
 */
#include "app/game_services.h"

#include "connect/read_puzzle_con.h"
#include "connect/scenes/connect_scenes.h"
#include "cross/core/vx_splash_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_strady.h"
#include "cross/scenes/cross_scenes.h"
#include "cross/scenes/language_dialog_recipe.h"
#include "cross/screens/vx_language_dialog.h"
#include "engine/engine.h"
#include "frame/language/l10n_sprite.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/util/rt_util.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/scenes/riddle_scenes.h"
#include "search/model/user_setting_model.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/serch_data.h"
#include "services/ad.h"
#include "services/flurry_helper.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"
#include "services/new_celue.h"
#include "services/quendle_in_apps_integration.h"
#include "services/scenes/ad_cover_recipe.h"
#include "services/scenes/services_scenes.h"

namespace app {

namespace {

// Preference keys under which the Connect and Cross languages are stored as numbers; prepareGame
// reads them through storedInt, so a key that was not saved yet counts as language 0.
constexpr const char* kConnectLanguageKey = "space_selectLanguage";
constexpr const char* kCrossLanguageKey = "language_type";

// Adapts NewCelue to the interface the frame works with. Applying, accepting and the coin and
// country values go through the object held here, while the remind times and update texts come
// from static functions of NewCelue.
class NewCelueConfig final : public frame::ServerConfig {
public:
    bool Apply(std::string_view text, std::string_view source) override {
        return celue_.Apply(text, source);
    }
    bool Accept(std::string_view text, std::string_view source) override {
        return celue_.Accept(text, source);
    }
    int InitialCoins() const override { return celue_.config.Strategies.InitialCoins; }
    std::vector<std::string> PayCountry() const override {
        return celue_.config.Strategies.Video.PayCountry;
    }
    int RemindTimes() const override { return NewCelue::getRemindTimes(); }
    std::vector<std::string> UpdateContent() const override {
        // The list handed on has three elements, whatever the texts hold, so a caller cannot tell
        // missing texts by its size.
        std::array<std::string, 3> texts = NewCelue::getUpdateContent();
        return {texts.begin(), texts.end()};
    }

private:
    // Registers itself as NewCelue::single, which every game reads.
    NewCelue celue_;
};

// A free function, because the language dialog's hook takes a plain function address and the hook
// is set without an object to call.
void logThroughFacade(const std::string& name, const engine::EventParameters& parameters) {
    FlurryManager::LogEvent(name, parameters);
}

// Needs a running engine, since the current one is used without a check.
int storedInt(const char* key) {
    return engine::Engine::current()->prefs().getInt(key, 0);
}

// Connect 1, Search 2, Riddle 0; the Cross choice leaves it as it was.
void setAdGameFamily(int family) {
    // Without an advert object there is nothing to mark, and the choice of game goes on.
    if (AD* ad = AD::ad.get()) ad->gameid = family;
}

}  // namespace

GameServices::GameServices() {
    vx_LanguageDialog::analyticsHook = &logThroughFacade;
    // The Cross reader settles the Connect language too, which only the Connect game knows.
    ReadPuzzle_Cro::connectLanguageInit = &ReadPuzzle_Con::InitLanguagePlayerPref;
}

// Both hooks are static, so destroying one GameServices clears them for the whole program; a
// second instance alive at that time would lose them too.
GameServices::~GameServices() {
    vx_LanguageDialog::analyticsHook = nullptr;
    ReadPuzzle_Cro::connectLanguageInit = nullptr;
}

std::unique_ptr<frame::ServerConfig> GameServices::makeServerConfig() {
    return std::make_unique<NewCelueConfig>();
}

void GameServices::secondAnalyticsReady() {
    FlurryManager::FirebaseInited = true;
}

void GameServices::logEvent(const std::string& name, const engine::EventParameters& parameters) {
    FlurryManager::LogEvent(name, parameters);
}

bool GameServices::advertCovering() const {
    return AD::isADcovering;
}

// Runs before the chosen game's home scene. The flags are static and outlive the mode, and a case
// sets just those it names: after Search, choosing Cross changes currentGameNotCross to false but
// leaves the advert family at 2.
void GameServices::prepareGame(frame::GameMode mode) {
    switch (mode) {
        case frame::GameMode::Connect:
            L10NSprite::Init(storedInt(kConnectLanguageKey));
            ReadPuzzle_Con::Init();
            AD::currentGameNotCross = true;
            AD::isSpaceGame = true;
            setAdGameFamily(1);
            break;
        case frame::GameMode::Cross:
            L10NSprite::Init(storedInt(kCrossLanguageKey));
            AD::currentGameNotCross = false;
            // The level test belongs to the strategy object, so it is skipped when there is none.
            if (Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance())
                strady->SpecialWordStartMinLevelTestInit();
            break;
        case frame::GameMode::Search: {
            // Read before the import, which may leave another language loaded.
            PuzzleLanguage language = UserSettingModel::Instance()->CurrentPuzzleLanguage();
            ReadPuzzle_Sea* puzzles = ReadPuzzle_Sea::Instance();
            puzzles->transferGameData();
            AD::isSpaceGame = false;
            jinbi::isSerch = true;
            AD::currentGameNotCross = true;
            // Comes after the import so that the language read at the top of this case is the one
            // loaded in the end.
            puzzles->Init(language);
            setAdGameFamily(2);
            break;
        }
        case frame::GameMode::Riddle:
            ReadPuzzle_Rid::Init();
            jinbi::isSerch = false;
            AD::currentGameNotCross = true;
            setAdGameFamily(0);
            break;
    }
}

// prepareGame sets this flag for Search and clears it for Riddle; the other two modes leave it as
// it was.
bool GameServices::searchIsCurrent() const {
    return jinbi::isSerch;
}

int GameServices::searchWinCount() const {
    return SerchData::TotalWinCount();
}

void GameServices::creditHints(int hints) {
    jinbi::credit(hints);
}

bool GameServices::indiaPrices() const {
    return ReadPuzzle_Rid::isindia;
}

void addLiveServices(engine::World& world) {
    // The session starts as its object is made, before anything sends an event.
    world.createObject("FlurryHelper")->addComponent<FlurryHelper>();
    world.createObject("AD")->addComponent<AD>();
    engine::Object* store = world.createObject("QuendleInAppsIntegration");
    store->addComponent<QuendleInAppsIntegration>();
    // A purchase may be confirmed in any scene.
    world.dontDestroyOnLoad(store);
    // Unlike the store object above, this one is not marked here to outlive the scene.
    world.createObject("RtUtil")->addComponent<RtUtil>();
    // The Cross singletons come up a frame later, long before a Cross screen needs them.
    world.createObject("SplashController")->addComponent<vx_SplashController>();
}

void registerFrameScenes(engine::World& world) {
    frame::scenes::registerDialogPieces(world);
    services::scenes::registerAdCover(world);
    frame::scenes::registerLanguageDialog(world);
    // Passes the address of addLiveServices instead of calling it, so registering scenes creates
    // no service objects by itself.
    frame::scenes::registerStartupScenes(world, &addLiveServices);
    services::scenes::registerServicesTemplates(world);
}

// Registers scenes for all four games at once, whichever is chosen later. Search has two calls,
// one for its menus and one for the game screen.
void registerAppScenes(engine::World& world) {
    registerFrameScenes(world);
    riddle::scenes::registerRiddleScenes(world);
    cross::scenes::registerCrossScenes(world);
    connect::scenes::registerConnectScenes(world);
    search::scenes::registerSeaMenuScenes(world);
    search::scenes::registerGameSea(world);
}

}  // namespace app

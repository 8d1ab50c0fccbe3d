#pragma once
// The controller of the Riddle level screen ("Game_Rid"): builds the letter board and the answer
// slots of the chosen level, judges the traced paths, flies found blocks into their slots and lets
// the blocks above fall, resets the board, keeps the newest level's slots across visits, and
// hands over to the tutorial, lottery wheel, hints, shop and the win.
//
// [SECTION] set-up and lifecycle      game_control.cpp
// [SECTION] board and slot building   game_control_build.cpp
// [SECTION] trace, judge and fall     game_control_play.cpp
// [SECTION] hints and their flight     game_control_level_end.cpp
// [SECTION] win and the next level     game_control_success.cpp

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/events/callback_list.h"
#include "riddle/ablock.h"
#include "riddle/chongzhi.h"
#include "riddle/isstuck.h"
#include "riddle/value_obj.h"

class GameControl : public engine::Component {
    ENGINE_COMPONENT("GameControl", "GameControl")

public:
    static constexpr const char* kSavedSlotsKey = "levelbeif";
    static constexpr const char* kTutorialKey = "yingd";
    static constexpr const char* kLotteryLevelKey = "choujL";

    // The level screen of the current scene, once it has started.
    static inline engine::Handle<GameControl> Instance;
    // The lottery word was just found; no block can be selected until SPaction.
    static inline bool chouflag = false;
    // A win has just opened a new pack; the pack screen's first current row shows it once.
    static inline bool jiepage = false;

    // --- scene data
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::Object> GamePanel;
    engine::Handle<engine::RectTransform> Gameimage;
    // Template paths of a block and of an answer slot (128 units wide).
    std::string AblockTra;
    std::string ValueImage;
    engine::Handle<engine::Text> xianshiText;
    engine::Handle<engine::Text> titleObj;
    engine::Handle<engine::Text> GuanTitleobj;
    engine::Handle<engine::Image> zhutiG;
    engine::Handle<engine::Object> hintbtn;
    engine::Handle<engine::Text> hintLabel;
    engine::Handle<Chongzhi> cz;
    engine::Handle<engine::Object> schengbtn;
    engine::Handle<engine::Object> spePanl;
    // The template of the hint's flying letter and of its arrival effect.
    std::string hintM;
    std::string pg;
    // The win's panel and its compliment; the board and the level interface it hides.
    engine::Handle<engine::Object> finishPanl;
    engine::Handle<engine::Text> con;
    engine::Handle<engine::Object> GameC;
    engine::Handle<engine::Object> UIC;
    // The score tree: its panel, picture and score; the leaf template; the burst, the growth
    // effect and the unlock label.
    engine::Handle<engine::Object> shupanl;
    engine::Handle<engine::Image> TreeImage;
    engine::Handle<engine::Text> precentnum;
    std::string shuye;
    engine::Handle<engine::ParticleSystem> successobj;
    engine::Handle<engine::Object> SuccessLizi;
    engine::Handle<engine::Text> unlock;

    // --- level state
    std::array<int, 8> gs{22, 33, 34, 44, 45, 55, 56, 66};
    int guan = 0;
    int level = 0;
    int linex = 0;
    int liney = 0;
    int Anum = 0;
    float Gsize = 0;
    float size = 0;
    float Vsize = 0;
    float t_jge = 0.2f;
    std::vector<std::string> word;
    std::vector<std::string> linec;
    // One letter per slot, or " " for a blank slot.
    std::vector<std::string> C_Value;
    std::vector<engine::Handle<ValueObj>> Valueobj;
    std::vector<engine::Handle<Ablock>> keyobj;
    std::string Textstr;
    // Cell indexes (column + row x columns) of the answer found last, before its fall.
    std::vector<int> ci;
    std::unique_ptr<Isstuck> ist;
    int SSIndex = 100;
    bool isNewLevel = false;
    bool initFinish = false;
    bool choulf = false;
    bool tishiflag = false;
    bool pagechage = false;
    int addnum = 0;
    int fen = 0;
    std::map<std::string, std::string> flurrDic;
    std::array<std::string, 16> ConArr{"Impressive!", "Yee-Haw!",    "Outstanding!", "Tee-Rific!",
                                       "Super!",      "Amazing!",    "Nice Job!",    "Remarkable!",
                                       "Well Done!",  "Brilliant!",  "Grade A!",     "Splendid!",
                                       "Yippee!",     "Phenomenal!", "Egg-Cellent!", "Jim Dandy!"};
    std::array<int, 8> ltreenum{2, 4, 5, 6, 7, 8, 10, 12};

    // Where the last hint's flight started.
    engine::Vec3 hintMp{};
    // Scores at which the tree grows to its next picture.
    static constexpr std::array<int, 19> kTreeThresholds{2,    5,    10,   20,   35,   60,   100,
                                                         165,  270,  420,  640,  950,  1350, 1750,
                                                         2250, 2700, 3250, 3600, 10000};
    // The tree picture ("shu" + stage) for a score: 1 up to the first threshold, 20 beyond the
    // last.
    static int treeStage(int score);
    // What a finished topic announces and where it leads, for the next level `guan` after the win.
    struct TopicEnd {
        std::string text;  // empty when nothing was unlocked
        std::string scene;
        bool opensPack = false;  // the pack screen shows the newly opened pack
    };
    static TopicEnd topicEnd(int guan, bool firstWin);

    // Every block on the board listens with its Drop; every slot with set and stop.
    CallbackList<engine::Vec2> Dropevent;
    CallbackList<> setEvent;
    CallbackList<> stopEvent;

    // --- set-up and building
    // Builds the level, or shows the tutorial first until "yingd" exists.
    void gameyd();
    void valueinit();
    void ValueCreat();
    void ValueReset();
    // Rebuilds the board with the same blocks in their starting cells.
    void KeyRest();
    // What the slots show at the start.
    void valueset();
    // Stores the newest level's slots as "levelbeif". A kill at any frame loses nothing paid: a
    // payment and what it buys reach the store in the same preferences save, so a hint calls this
    // before it spends (spending saves the store).
    void keepSlots();

    // --- screen buttons
    void Back();
    void OnShopBtnClick(bool add);
    void ydbtn();
    void Reatset();

    // --- trace, judge and fall
    // The traced letters into Textstr and the label (not while a dialog is open).
    void genxingText();
    // Judges the traced path on release.
    void panduan();
    void zhengque(int offset);
    void zhengqxialuo();
    // Resumes after the fall, the wheel or the sale offer.
    void SPaction();
    // A found answer is on its way into the slots (its fall has not begun); its blocks are still
    // the traced path, so no new trace starts and no release is judged until then.
    bool answerInFlight() const { return isInvoking("zhengqxialuo"); }
    void chouj();

    // --- hints
    void Hint();
    void OnRewardFinish();
    void HintProcess();
    void hintmove(int n);

    // --- win and the next level
    void Success();
    // The level-end advert: false without asking after the rate prompts' levels; true when an
    // interstitial shows, which holds the game (ShareClass::Pause).
    bool guangao();
    void ClearandSet();

    // The analytics parameters as the facade takes them.
    std::vector<std::pair<std::string, std::string>> flurryParameters() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine gameinit();
    engine::Routine DoRest();
    engine::Routine SuccessAction();
    engine::Routine hintFlight(int n, std::string letter);
    engine::Routine leaves(int count);
    void squashTree();
    void placeBlock(Ablock& block, int column, int row);
    // Logs a level whose data is damaged and leaves for the level list (or the selection).
    bool refuseDamagedLevel();
    void refreshHintLabel();
    void logEvent(const std::string& name) const;

    engine::RoutineHandle doRest_;
    std::string hintShown_;
};

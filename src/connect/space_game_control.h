#pragma once
// The controller of the Connect level screen ("Game_Con"): picks the level, sorts its answers,
// lays out the answer tiles and builds the wheel, restores and saves the progress inside the
// level, judges traced words, reveals paid hints, pays the special word, detects the win and
// builds the next level on the same screen when the level-complete dialog asks.
//
// [SECTION] set-up, lifecycle and input     space_game_control.cpp
// [SECTION] level build, layout, progress   space_game_control_build.cpp
// [SECTION] word check, hints, special word space_game_control_judge.cpp

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connect/key_position.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/widgets/wheel_release.h"

class Epanl;
class guli;
class keyBtn;
class valueKeyarry;
class Valuebtn;
class xsText;

struct point {
    int x = 0;
    int y = 0;
};

class space_GameControl : public engine::Component {
    ENGINE_COMPONENT("space_GameControl", "space_GameControl")

public:
    static constexpr const char* kHelpKey = "help";
    static constexpr const char* kPlayedKey = "PlayedConnect";
    static constexpr const char* kSpecialLevelKey = "space_spel";
    static constexpr const char* kHintTutorialKey = "hintyd";
    // The last English level: a win never stores a level beyond it.
    static constexpr int kLastStoredLevel = 2914;

    static inline engine::Handle<space_GameControl> Instance;
    // The parameter map of the level's analytics events.
    static inline std::map<std::string, std::string> flurrDic;

    // --- scene data
    float KPANX = 954;
    float KPANY = 730;
    // The flying coin of a hint (a template path) and its parent.
    std::string hintobj;
    engine::Handle<engine::Object> hinttra;
    // The hint sparkle's template path.
    std::string pg;
    engine::Handle<engine::Object> Ewordtran;
    engine::Handle<xsText> xText;
    engine::Handle<Epanl> ep;
    engine::Handle<guli> gulisrc;
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> purchaseTypeText;
    // The wheel radius of the theme.
    float wheelRadius = 250;

    // --- level state
    std::vector<std::string> vstr;
    std::vector<std::string> vstrF;
    std::vector<std::vector<engine::Handle<Valuebtn>>> valuearr;
    std::vector<int> wordLength;
    std::vector<engine::Handle<keyBtn>> keylist;
    keyPosition kPos;
    engine::Handle<valueKeyarry> vkarry;
    float Vsize = 0;
    int vfnum = 0;
    bool sucflag = false;
    point hintPosition;
    int spWnum = -1;
    std::string flurrkey;
    engine::DateTime FtimeN, Movetime;
    bool tliuflag = false;
    double lastTime = -1;
    // A level has been built on this screen.
    bool built = false;

    // --- operations
    void initGame();
    void sucClear();
    void jiluJINdu();
    void success();
    void shuffle();
    void hintbtn();
    void panduan();
    void havewords(const std::string& word);
    void shake(engine::Object& target);
    void zhengque(int i, const std::string& word);
    void initSpecal();
    // Test shortcuts of a scene control.
    void autoZhenque();
    void autoSuccess();

    int answerCount() const { return static_cast<int>(vstr.size()); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

private:
    void fitAnswerArea();
    void layoutGrid();
    void buildWheel();
    void initvf();
    void reportStay();
    void specialOfferCheck();
    void releaseTouch();
    // The selection, the held-touch flag and the word display, cleared on every release.
    frame::WheelRelease wheelRelease();
    void backKey();
    std::string progressRecord();
    engine::Routine fill(int i);
    // The special word's reward, credited when the word is judged; its coins fly when the fill
    // ends.
    void paySpecial(int i);
    engine::Routine reveal(engine::Handle<Valuebtn> tile);
    engine::Routine diagnosticLabel();
    void logEvent(const std::string& name) const;
    void logEvent(const std::string& name, const std::string& key, const std::string& value) const;

    // Per answer, the revealed letters the last saved record held.
    std::vector<std::string> revealed_;
};

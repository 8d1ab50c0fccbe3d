#pragma once
// The Connect level-complete dialog ("Connect/Finish_Con"): it records the first completion of
// the frontier level, credits the leaves, the bonus-word coins and the chapter bonus at once, then
// shows them in a timed sequence with the tree's growth; Next builds the following level on the
// same screen, or goes home after the last level. Also the reminder that every level of the
// language is finished ("Connect/FinishRemind_Con").

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Finish : public Dialog {
    ENGINE_COMPONENT("Finish", "Finish")

public:
    static constexpr const char* kName = "Connect/Finish_Con";

    // The win sequence is running: the level screen's back key waits.
    static inline bool isWaitForAnim = false;

    // Leaves for one completion in chapter `pack`.
    static int leavesForPack(int pack);
    // Level `guan` is the last of its chapter in the current language.
    static bool closesChapter(int guan);

    // --- scene data
    engine::Handle<engine::Text> Title, AgainText;
    engine::Handle<engine::Image> Tree;
    engine::Handle<engine::RectTransform> Bonus, Leaf, Pack;
    engine::Handle<engine::Text> BonusText, BonusNumText, LeafText, LeafNumText, PackText,
        PackNumText;
    engine::Handle<engine::Object> BonusTran, LeafTran, PackTran;
    engine::Handle<engine::ParticleSystem> Particle1, Particle2;
    engine::Handle<engine::CanvasGroup> NextBtn;
    engine::Handle<engine::Text> NextText;

    // --- decided at each opening
    int leafAdd = 0;
    bool pageFflag = false;
    bool levelCflag = false;
    int Packb = 0;
    // The bonus words of the level and their coins.
    int bonusWords = 0;
    int bonusCoins = 0;

    void next();
    void InitData();
    void ShowSpecialOfferWindow();
    void ResetData();

    void BeforClose() override;
    void AfterClose() override;

protected:
    void onEnable() override;

private:
    engine::Routine winSequence();
    // The times, from the opening, at which the leaves and the coins start flying.
    static constexpr float kFirstFlight = 0.8f;
    float coinStart() const;
};

// The reminder that every level of the language is finished.
class Finishtishi : public Dialog {
    ENGINE_COMPONENT("Finishtishi", "Finishtishi")

public:
    static constexpr const char* kName = "Connect/FinishRemind_Con";

    engine::Handle<engine::Text> title, con, oktext;

    void OpenBtn();
    // The OK button.
    void guan();

protected:
    void onEnable() override;
};

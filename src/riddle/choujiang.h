#pragma once
// The Riddle lottery wheel ("Riddle/Wheel_Rid"), opened after a level's lottery word: one spin
// wins 1, 2, 3, 5 or 10 hints, which fly to the hint button, or a sale. Every way out of the
// wheel resumes the level once.

#include <array>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class choujiang : public Dialog {
    ENGINE_COMPONENT("choujiang", "choujiang")

public:
    static constexpr const char* kName = "Riddle/Wheel_Rid";
    // The streak of sales (positive) or the hint prizes left before a sale (negative).
    static constexpr const char* kStreakKey = "choujiang";

    engine::Handle<engine::Object> lunpan;
    engine::Handle<engine::Object> clickbtn;
    // The buttons of the sale choice.
    engine::Handle<engine::Button> Getbtn, giveup;
    // The wheel panel (0) and the sale panel (1).
    std::array<engine::Handle<engine::Object>, 2> _tran;
    // 0 sale, 1 to 5 a hint prize.
    int num = 0;
    std::array<int, 5> hint{1, 2, 3, 5, 10};
    bool clickflag = false;
    engine::Handle<engine::Text> yanwei;
    // World position of the level screen's hint button.
    engine::Vec3 hposition{};
    engine::Vec3 vec{0.95f, 0.95f, 1};
    bool isHint = false;

    void Doaction(bool n, int i);
    // Starts the spin button's pulse.
    void chouj();
    // The spin button.
    void Click();
    struct Draw {
        int num;     // 0 sale, 1 to 5 a hint prize
        int streak;  // what "choujiang" becomes
    };
    // The result for r (0 to 99) and the stored streak (none before the first spin ever).
    static Draw random(int r, std::optional<int> streak);
    // Takes the sale: the wheel's offer shows, and its closing resumes the level.
    void get();
    // Leaves the sale without taking it.
    void give();

    void AfterClose() override;

protected:
    void onEnable() override;

private:
    engine::Routine pulse();
    engine::Routine spin();
    engine::Routine addhint();
    void saleButtons(bool on);
    // The level was resumed (or is about to be) since this opening.
    bool resumed_ = false;
    // Hints drawn and not yet paid: closing the wheel before they land still pays them.
    int unpaidPrize_ = 0;
    // The streak the draw gave, stored with the prize.
    std::optional<int> drawnStreak_;
    bool settled_ = false;
    // A kill at any frame loses nothing paid: the record that this level's wheel was shown, the
    // streak and the prize reach the store in one preferences save, once per opening: a kill before
    // it leaves the wheel due again, a kill after it loses nothing that was won.
    void settle();
};

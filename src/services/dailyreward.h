#pragma once
// The seven-day sign-in of Riddle and Search ("Riddle/Daily_Rid", "Search/Daily_Sea"): shown on
// the first home-screen start of each calendar day, it pays a growing number of hints for
// consecutive days and starts again at day 1 after day 7 or a missed day.

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Dailyreward : public Dialog {
    ENGINE_COMPONENT("Dailyreward", "Dailyreward")

public:
    static constexpr const char* kDateKey = "date";
    static constexpr const char* kDayKey = "signNum";
    static constexpr int kDays = 7;

    // Today's day index, 0 to 6.
    static inline int n = 0;

    // "Search/Daily_Sea" while Search is the current game, else "Riddle/Daily_Rid".
    static std::string Name();
    // The day's check: on a new calendar day, advances the day (or starts again) and shows the
    // dialog. Needs no dialog.
    static void rewardf();

    // --- scene data
    std::array<int, kDays> num{1, 1, 2, 2, 3, 4, 7};
    // [0] the signed mark, [1] today's mark.
    std::array<engine::SpritePtr, 2> image;
    // Per day: the mark, the signed overlay, the unsigned decoration and the hints label.
    std::array<engine::Handle<engine::Image>, kDays> now;
    std::array<engine::Handle<engine::Object>, kDays> ze, tian;
    std::array<engine::Handle<engine::Text>, kDays> ctext;
    engine::Handle<engine::Button> signbtn;

    void sign();

protected:
    void onEnable() override;

private:
    engine::Routine Sn();
    void markSigned();
    bool filled_ = false;
};

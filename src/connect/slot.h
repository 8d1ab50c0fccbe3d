#pragma once
// The Connect daily slot reward ("Connect/SlotMachine_Con"): once a calendar day the home screen
// shows a slot machine whose one Spin draws a coin payout from the server's payout classes, rolls
// three digit reels onto it, credits the coins at once, flies them to the counter and closes the
// dialog. The same daily check starts the day's video count and special-offer clock.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Daily : public Dialog {
    ENGINE_COMPONENT("Daily", "Daily")

public:
    static constexpr const char* kName = "Connect/SlotMachine_Con";
    static constexpr const char* kDateKey = "Space_date";
    static constexpr const char* kReminderName = "Connect/FinishRemind_Con";
    static constexpr float kCloseAfter = 5.5f;
    static constexpr float kCoinDelay = 4;

    // --- scene data: cells 0 to 2 are the visible cells of reels 0 to 2, 3 to 5 the cells that
    // scroll in from above
    std::array<engine::Handle<engine::RectTransform>, 6> btn;
    std::array<engine::Handle<engine::Text>, 6> text;
    engine::Handle<engine::Button> spinbtn;
    engine::Handle<engine::Object> guanbtn;
    engine::Handle<engine::Text> dailyTitle, Spin;

    // The daily check of the home screen.
    static void isdadly();
    // The payout draw.
    static int gailv();
    // A digit 0 to 9 other than `n`.
    static int randif(int n);

    void spin();
    void guan();
    void BeforClose() override;

    // The payout of the last Spin, -1 before it.
    int payout() const { return payout_; }

protected:
    void onEnable() override;

private:
    engine::Routine zhunandong(int n, int num);

    int payout_ = -1;
};

// A decorative coin on the slot machine: it bounces while the dialog is idle and jumps on Spin.
class dailyjibi : public engine::Component {
    ENGINE_COMPONENT("dailyjibi", "dailyjibi")

public:
    // The coins that exist, in registration order.
    static inline std::vector<engine::Handle<dailyjibi>> jinbi;

    // Every registered coin jumps.
    static void dong();
    void td();

protected:
    void start() override;
    void onDestroy() override;

private:
    // A run of hops. Each draws a height below `highest`, rises for 0.02 s per `per` units of
    // it, turns `spin` degrees per second of rise, falls back and rests `rest` rises. The run ends
    // after `lasts` seconds.
    struct Hops {
        int highest = 0;
        int per = 1;
        float spin = 0;
        float rest = 1;
        float lasts = 0;
    };

    engine::Routine idle();
    engine::Routine jump();
    engine::Routine hops(Hops h);
};

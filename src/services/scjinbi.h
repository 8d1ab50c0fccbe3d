#pragma once
// The Connect coin counter: the Connect balance ("space_coin") held for the whole run, changed
// and saved here by spending, rewards, videos and purchases, and the coins that fly to the
// counter when a gain is shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class scjinbi : public engine::Component {
    ENGINE_COMPONENT("scjinbi", "scjinbi")

public:
    static constexpr const char* kBalanceKey = "space_coin";
    static constexpr int kMostCoins = 10;
    // At or below it, the screen's special-offer button checks again whether to show itself.
    static constexpr int kLowBalance = 119;

    // The counter enabled last; none off the Connect screens. A caller that needs one makes it:
    // an object with this component reads the stored balance when it is made.
    static inline engine::Handle<scjinbi> single;
    // The balance; mirrors the stored "space_coin".
    static inline int jinbinum = 0;
    // The special-offer button of the current screen, when it has one.
    static inline std::function<void()> lowBalance;

    // --- scene data (each may be absent)
    engine::Handle<engine::Text> jinbitext;
    // A hidden coin with an arc mover, copied for every flying coin.
    engine::Handle<engine::Object> jibiArc;
    engine::Handle<engine::Image> jinbiyun;
    int oriSibling = 0;

    int coin() const { return jinbinum; }

    // Adds `n` (negative spends) to the stored balance, read again first, and saves it.
    void addcoin(int n);
    // A credit from code that may run off the Connect screens: through the counter on screen, or
    // through an unseen one, so the balance moves exactly as it would on screen.
    static void credit(int coins);
    // Adds `num` to the stored balance with coins flying from `parent` after `delay`; the balance
    // is final at once.
    void addcoin(int num, engine::Object* parent, float delay);
    void ResetSibling();

    // Coins on their way to this counter.
    int flying() const { return flying_; }
    // The value each coin of a flight shows when it arrives, in order (the last is B + num).
    static std::vector<int> flightValues(int before, int num);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine flight(float departure, int value, engine::Handle<engine::Object> from);
    void show(int value);

    int flying_ = 0;
};

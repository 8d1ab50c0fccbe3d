#pragma once
// The Connect coin counter: the Connect balance ("space_coin") held for the whole run, changed
// and saved here by spending, rewards, videos and purchases.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class scjinbi : public engine::Component {
    ENGINE_COMPONENT("scjinbi", "scjinbi")

public:
    static constexpr const char* kBalanceKey = "space_coin";

    // The counter enabled last; none off the Connect screens. A caller that needs one makes it:
    // an object with this component reads the stored balance when it is made.
    static inline engine::Handle<scjinbi> single;
    // The balance; mirrors the stored "space_coin".
    static inline int jinbinum = 0;

    int coin() const { return jinbinum; }

    // Adds `n` (negative spends) to the stored balance, read again first, and saves it.
    void addcoin(int n);
    // A credit from code that may run off the Connect screens: through the counter on screen, or
    // through an unseen one, so the balance moves exactly as it would on screen.
    static void credit(int coins);
    // Adds `num` with coins flying from `parent` after `delay`; the balance is final at once.
    void addcoin(int num, engine::Object* parent, float delay);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

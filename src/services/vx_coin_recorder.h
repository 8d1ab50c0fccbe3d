#pragma once
// The Cross coin counter: a cached copy of the Cross balance ("coin" in the Cross player state)
// through which every Cross screen spends and credits coins.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class vx_CoinRecorder : public engine::Component {
    ENGINE_COMPONENT("vx_CoinRecorder", "vx_CoinRecorder")

public:
    static constexpr int kLowBalance = 120;

    // The counter of the current Cross scene. Callers that find none change the balance through
    // the player state directly.
    static inline engine::Handle<vx_CoinRecorder> single;
    // Cached balance shared by all scenes of the run; -1 until first read.
    static inline int jinbinum = -1;

    int coin() const { return jinbinum; }
    // The number shown on the counter.
    std::string jinbitext;

    // Reads the balance from the player state and shows it.
    void UpdateCoins();
    // Changes the balance at once (never below 0) and stores it; a result below 120 counts a
    // low balance.
    void addcoin(int n, bool sound);
    // Raises the balance by `num` at once; coins fly from `from` to the counter.
    void addcoin(int num, engine::Object* from, float delay, bool sound);
    void addcoin(int num, engine::Vec3 from, float delay, bool sound);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

#pragma once
// The hint balance Riddle and Search share ("Totalcoin"), with the label that shows it on their
// screens. Every change of the balance goes through here; "Nohins" counts how often a change
// through Setcoin left it at 0.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class jinbi : public engine::Component {
    ENGINE_COMPONENT("jinbi", "jinbi")

public:
    static constexpr const char* kBalanceKey = "Totalcoin";
    static constexpr const char* kEmptyCountKey = "Nohins";

    // The label of the current screen; none once its scene is gone.
    static inline engine::Handle<jinbi> single;
    // The balance as last read or changed here.
    static inline int totalJinbi = 0;
    // Search is the current game (Riddle otherwise).
    static inline bool isSerch = false;

    // The label text.
    std::string hintsnum;

    // Changes the held balance by `num` (never below 0), counts an empty balance, stores, saves
    // and refreshes the label.
    void Setcoin(int num);
    // Adds `num` to the stored balance without a label, clamp or count; stores and saves.
    static void addcoin(int num);
    // A credit from code that may run with or without a label on screen: through the label when
    // one is there, else addcoin.
    static void credit(int num);
    // Rewrites the label from totalJinbi.
    void xianshi();

protected:
    void start() override;
    void onDestroy() override;
};

#pragma once
// The bonus-words panel of the Cross level screen: it knows the level's bonus words, records the
// ones found, lists them, and shows their count on its button.

#include <string>

#include "cross/model/level_item.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class vx_Epanl : public engine::Component {
    ENGINE_COMPONENT("vx_Epanl", "vx_Epanl")

public:
    bool IsShowing = false;
    // Coins paid for bonus words in the level.
    int totalCoins = 0;
    // Bonus words found in the level.
    static inline int BounsWordNum = 0;

    // The panel body, the list of found words, the bonus-words button and its count.
    engine::Handle<engine::Object> body;
    engine::Handle<engine::Text> rows;
    engine::Handle<engine::Object> button;
    engine::Handle<engine::Text> countText;

    void Show(bool btn);
    void init(LevelItem& levelItem);
    // 0 not a bonus word of the level, 1 newly found (recorded), 2 found before in this level.
    int containtype(const std::string& word);
    void clear();

private:
    void addRow(const std::string& word);

    LevelItem* _levelItem = nullptr;
    std::string _rows;
};

#pragma once
// The Search pack screen "Level_Sea": the packs of the current puzzle language and, once a pack is
// chosen, its puzzles in the same list. A playable puzzle opens "Game_Sea"; back steps from the
// puzzles to the packs and from there to "Home_Sea".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "search/scroll_view_adapter.h"

class UIDirectory : public engine::Component {
    ENGINE_COMPONENT("UIDirectory", "UIDirectory")

public:
    // --- scene data
    engine::Handle<engine::Object> scbtn;
    engine::Handle<engine::Object> spebtn;
    engine::Handle<engine::Object> zhepanl;

    engine::Handle<engine::Text> titleText;
    engine::Handle<ScrollViewAdapter> adapter;
    // The puzzle list is showing.
    bool hasBack = false;

    void initViews();
    void getPrimaryDirectoryList();
    // One frame later, one row per pack, in order.
    engine::Routine FectchPuzzlePacks(std::function<void(std::vector<PrimaryDirectory>)> onDone);
    std::vector<SecondDirectory> fectchPuzzles(const PrimaryDirectory& pack) const;
    void onItemClick(const PrimaryDirectory& pack, int itemIndex);
    void onSecondItemClick(const SecondDirectory& puzzle, int itemIndex);
    // Straight to the puzzles of SerchData::GroupIndex; to the pack list when there is no such
    // pack (another language may be loaded since).
    void backfromGame();
    void showGame();
    void showTitle(const std::string& text);
    void onBackBtnClick();
    // Acts for the object named "back".
    void onBtnClick(const engine::Object& clicked);
    void OnShopBtnClick();

protected:
    void start() override;
    void update() override;
};

#pragma once
// The Riddle pack screen ("Page_Rid"): the 25 packs as rows, scrolled to the pack in progress,
// each marked done, current or locked. The rows from the current pack on arrive one a frame with
// a bounce; the mask swallows touches until the last has come, then becomes the dialogs'
// backdrop.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"

class LevelPageControl : public engine::Component {
    ENGINE_COMPONENT("LevelPageControl", "LevelPageControl")

public:
    static constexpr int kPacks = 25;
    static constexpr float kRowStep = 210;
    // Units of scroll per pack of the starting offset, and the content length it is clamped by.
    static constexpr float kOffsetStep = 170;
    static constexpr float kScrollLength = 4250;

    // The packs' names, by pack; the win sequence names a newly opened pack from here too.
    static constexpr std::array<const char*, kPacks> pagestr{
        "Baby",   "Child",  "Preschooler", "Pupil",        "Junior",     "Teen",   "Youth",
        "Rookie", "Layman", "Trainee",     "Professional", "Proficient", "Expert", "Fanatic",
        "Ace",    "Master", "Star",        "Champion",     "Giant",      "Legend", "Podigy",
        "Savant", "Genius", "Virtuoso",    "Immortal"};

    // The pack in progress for a count of levels finished in order.
    static int currentPack(int finishnum);

    // --- scene data
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::RectTransform> scroRt;
    engine::Handle<engine::RectTransform> grid;
    // Template path of a pack row.
    std::string pagetran;
    engine::Handle<engine::Object> spePanl;
    engine::Handle<engine::Object> schengbtn;

    // The first row built with an animation.
    int pnum = 0;

    void back();
    void OnShopBtnClick();
    // The rows are all built and the mask is the dialogs' backdrop.
    bool built() const { return built_; }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine moveactor();
    engine::Routine bianxing(engine::Handle<engine::Object> row);
    bool built_ = false;
};

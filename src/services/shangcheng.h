#pragma once
// The hint shop of Riddle and Search ("Riddle/Shop_Rid", "Search/Shop_Sea"): five packs of hints
// and the remove-ads product, bought from the store and credited to the shared hint balance when
// the purchase completes. Once it has closed, the free-hints panel is offered.

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Shangcheng : public Dialog {
    ENGINE_COMPONENT("Shangcheng", "Shangcheng")

public:
    static constexpr const char* kOpenCountKey = "Tosc";
    static constexpr const char* kIndiaPrice = "$2.99";
    static constexpr float kPopScale = 0.67f;
    static constexpr engine::Vec2 kSizeWithoutAdRow{960, 1190};

    // "Search/Shop_Sea" while Search is the current game, else "Riddle/Shop_Rid".
    static std::string Name();

    // --- scene data
    // The price label that reads lower in India, the remove-ads row, and the panel that shrinks
    // when that row goes.
    engine::Handle<engine::Text> jiage;
    engine::Handle<engine::Object> Adobject;
    engine::Handle<engine::RectTransform> body;

    // Opened from a game screen's add-hints button.
    bool addflag = false;
    // Hints credited per product index.
    std::array<int, 6> coin{10, 45, 125, 200, 550, 0};

    void buyAction(int n);
    void BeforClose() override;
    void AfterClose() override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
};

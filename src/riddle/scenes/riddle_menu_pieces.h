#pragma once
// What the Riddle home, pack and level-list scenes are built from alike: the sound player and the
// canvas with the theme's sky, a header with the back button and a title, the shop button with
// the special-offer badge in its place, a scrolled list between the header and the banner strip,
// and the dialogs' mask.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/state/theme.h"
#include "riddle/scenes/riddle_art.h"
#include "riddle/scenes/riddle_look.h"

namespace riddle::scenes {

// The banner advert's strip along the bottom edge, which every screen keeps clear of.
inline constexpr float kBannerStrip = 150;
// Where a list screen's header ends, from the top edge.
inline constexpr float kHeaderDepth = 250;

// The sound player, and the canvas with the sky; returns the canvas.
engine::Object* menuCanvas(engine::World& w, const RiddleLook& look);

struct MenuHeader {
    engine::Object* header = nullptr;
    engine::Text* title = nullptr;
};
// The header along the top edge: the back button on the left and the title in the middle.
MenuHeader menuHeader(engine::World& w, engine::Object* canvas, const RiddleLook& look,
                      const std::string& title, std::function<void()> onBack);

struct ShopPlace {
    engine::Object* shop = nullptr;
    engine::Object* offer = nullptr;
};
// The shop button on the header's right, hidden, and the offer badge in the same place.
ShopPlace shopPlace(engine::World& w, engine::Object* header, const RiddleLook& look, Theme theme,
                    std::function<void()> onShop);

struct ScrollList {
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
};
// A clipped viewport from below the header to the banner strip, scrolled vertically, with its
// content hung from the top edge (its anchored y is how far it is scrolled) `height` tall.
ScrollList scrollList(engine::World& w, engine::Object* canvas, float height);

// The dialogs' mask, as the last child of the canvas.
engine::Object* menuMask(engine::World& w, engine::Object* canvas, Theme theme);

// A tile like `art` with a rim in `rim`: how the current pack and topic stand out.
TileArt highlighted(const TileArt& art, engine::Color rim);

}  // namespace riddle::scenes

#pragma once
// Keeps a label's font size a fixed share of its rectangle's height, so a block's letter reads
// the same on every board size.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace riddle::scenes {

class LetterFit final : public engine::Component {
    ENGINE_COMPONENT("LetterFit", "Riddle.LetterFit")
public:
    float share = 0.6f;

protected:
    void awake() override;
    void update() override;

private:
    engine::Handle<engine::Text> text_;
    engine::Handle<engine::RectTransform> rect_;
    std::uint64_t seen_ = ~std::uint64_t{0};
};

}  // namespace riddle::scenes

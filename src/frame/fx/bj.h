#pragma once
// The drifting star background: twenty copies of the star template appear one a second under
// this object once it starts (`vx_bj` is the Cross scenes' name for the same thing).

#include <string>

#include "engine/core/component.h"

class bj : public engine::Component {
    ENGINE_COMPONENT("bj", "bj")
public:
    static constexpr int kStars = 20;
    // The template path of one star.
    std::string bjxing;

protected:
    void start() override;

private:
    engine::Routine spawn();
};

class vx_bj final : public bj {
    ENGINE_COMPONENT("vx_bj", "vx_bj")
};

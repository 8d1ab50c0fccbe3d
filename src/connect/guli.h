#pragma once
// The praise pictures that pop up after each Connect answer: six pictures in the current
// language, each shown once per cycle of six in random order.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/sprite.h"

class guliimage : public engine::Component {
    ENGINE_COMPONENT("guliimage", "guliimage")

public:
    engine::Handle<engine::Image> im;
    engine::Handle<engine::ParticleSystem> p, p1;
};

class guli : public engine::Component {
    ENGINE_COMPONENT("guli", "guli")

public:
    std::array<engine::SpritePtr, 6> pList;
    std::array<int, 6> Lnum{0, 1, 2, 3, 4, 5};
    int n = 0;
    std::string gpro;
    engine::Handle<engine::Object> praert;
    std::vector<engine::Handle<guliimage>> beiy;

    void guliAction();
    // The picture number shown last, for tests of the cycle.
    int lastShown = -1;

protected:
    void onEnable() override;

private:
    engine::Routine play(engine::Handle<guliimage> picture);
};

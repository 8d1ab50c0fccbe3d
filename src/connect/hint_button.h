#pragma once
// The Connect hint button's attention shake (after five errors in a row or twelve idle seconds),
// its price label, and the sparkle a revealed tile shows.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class hintBtnshake : public engine::Component {
    ENGINE_COMPONENT("hintBtnshake", "hintBtnshake")

public:
    static constexpr int kErrorsToShake = 5;
    static constexpr int kIdleSeconds = 12;

    static inline int cuowunum = 0;
    static inline int timenum = kIdleSeconds;

    engine::Handle<engine::Image> yim;
    engine::Vec2 v;

    static void clear();
    void shake();

protected:
    void start() override;
    void update() override;

private:
    void tick();
};

class hintScal : public engine::Component {
    ENGINE_COMPONENT("hintScal", "hintScal")

public:
    engine::Handle<engine::Object> lizi1, lizi2;
    // The level's tile size, given to the template when the level is built.
    static inline float size = 120;

protected:
    void start() override;
};

class setSpaceHintCoin : public engine::Component {
    ENGINE_COMPONENT("setSpaceHintCoin", "setSpaceHintCoin")

public:
    engine::Handle<engine::Text> t;

protected:
    void start() override;
};

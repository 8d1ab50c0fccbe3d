#pragma once
// The pulsing pointer hand of the tutorials: from its start it breathes between 95 % and 105 %
// of its size, a second a breath, for as long as it lives.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/tween_ref.h"

class shoudong final : public engine::Component {
    ENGINE_COMPONENT("shoudong", "shoudong")
public:
    engine::SequenceRef Saction;
    engine::Handle<engine::Object> shou;

protected:
    void start() override;
    void onDestroy() override;
};

#pragma once
// The label of the sale offer's banner: the "limited time" picture and text in the current Connect
// language, set each time the banner shows.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class notimeLimitatinUI : public engine::Component {
    ENGINE_COMPONENT("notimeLimitatinUI", "notimeLimitatinUI")

public:
    static constexpr const char* kTextKey = "special1";
    static constexpr const char* kTextFallback = "Limited Time Sale !";

    // Either may be absent from the banner.
    engine::Handle<engine::Image> saleimg;
    engine::Handle<engine::Text> limitTimeText;

protected:
    void onEnable() override;
};

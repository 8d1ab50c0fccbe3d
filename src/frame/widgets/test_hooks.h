#pragma once
// The test panels a scene may carry for test builds (ShareClass::isTestMode): a panel that shows
// only then, a label with the last web request's wait, and a field that sets the SIM region or
// the Connect level by hand. In play they stay hidden and idle.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class TestObjs : public engine::Component {
    ENGINE_COMPONENT("TestObjs", "TestObjs")

protected:
    // As it wakes, so a hidden panel is never drawn in the scene's first frame.
    void awake() override;
};

class timeoutTest : public engine::Component {
    ENGINE_COMPONENT("timeoutTest", "timeoutTest")

public:
    engine::Handle<engine::Text> t;

protected:
    void start() override;
};

class SimareaTest : public engine::Component {
    ENGINE_COMPONENT("SimareaTest", "SimareaTest")

public:
    // The 22 regions that count as paying when set by hand.
    static constexpr const char* kPayingRegions[] = {"US", "GB", "CA", "AU", "NZ", "FR", "DE", "AT",
                                                     "BE", "DK", "FI", "IE", "LU", "NL", "NO", "PT",
                                                     "ES", "SE", "CH", "IT", "PL", "CZ"};

    engine::Handle<engine::InputField> areaText;

    // The typed text becomes ShareClass::SimRegionStr, with the purchase type and the video
    // reward of its region.
    void changeSimArea();
    // A typed whole number becomes the Connect level and finished count; other text is taken as
    // a region.
    void setFinishGuan();

private:
    std::string typed() const;
};

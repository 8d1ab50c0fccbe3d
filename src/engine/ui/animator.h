#pragma once
// A named-trigger animator: each trigger names a clip, a recipe that builds a tween sequence on
// the animator's object. Setting a trigger kills the clip that runs and plays the named one.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tweens.h"

namespace engine {

class Animator final : public Component {
    ENGINE_COMPONENT("Animator", "engine.ui.Animator")
public:
    using Clip = std::function<SequenceRef(Tweens& tweens, Object& object)>;

    void addClip(std::string trigger, Clip clip);
    bool hasClip(std::string_view trigger) const;
    // An unknown trigger is logged and changes nothing.
    void setTrigger(std::string_view trigger);
    // The clip that plays, or "" once it has finished or was stopped.
    const std::string& playing() const;
    void stop();

protected:
    void onDisable() override { stop(); }

private:
    std::map<std::string, Clip, std::less<>> clips_;
    std::string playing_;
    SequenceRef running_;
};

}  // namespace engine

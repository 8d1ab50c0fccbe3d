/*
 * Maps trigger names to recipes and holds only the sequence built last, whose isActive() decides
 * whether playing() reports playing_ or an empty name.
 */
#include "engine/ui/animator.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"

namespace engine {

void Animator::addClip(std::string trigger, Clip clip) {
    clips_[std::move(trigger)] = std::move(clip);
}

bool Animator::hasClip(std::string_view trigger) const {
    return clips_.contains(trigger);
}

void Animator::setTrigger(std::string_view trigger) {
    auto it = clips_.find(trigger);
    if (it == clips_.end()) {
        log::warning("The animator of '" + object().path() + "' has no clip '" +
                     std::string(trigger) + "'");
        return;
    }
    Engine* engine = Engine::current();
    // Without an engine or while inactive the trigger is dropped unlogged, before stop() has
    // touched anything.
    if (!engine || !isActiveAndEnabled()) return;
    // Has to precede the assignment to playing_, which stop() clears.
    stop();
    playing_ = it->first;
    running_ = it->second(engine->tweens(), object());
    running_.setTarget(this).setLink(*this);
}

const std::string& Animator::playing() const {
    static const std::string none;
    // A sequence that ends by itself leaves its name in playing_, so the name alone proves
    // nothing.
    return running_.isActive() ? playing_ : none;
}

void Animator::stop() {
    if (running_.isActive()) running_.kill();
    playing_.clear();
}

}  // namespace engine

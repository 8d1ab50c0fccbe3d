#pragma once
// Handles to running tweens and sequences. A handle is small and safe to keep: once its tween has
// finished or been killed it reads as inactive and every call on it does nothing, even after the
// Tweens that made it is gone.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Tweens;

namespace detail {
struct TweenNode;
enum class Callback : std::uint8_t { Start, Update, StepComplete, Complete, Kill, Count };
}  // namespace detail

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop continues from where the last one ended
};

// What every tween and sequence answers to.
class TweenHandle {
public:
    TweenHandle() = default;

    // Neither finished nor killed.
    bool isActive() const;
    // Active and not paused (a tween inside a sequence plays while its sequence does). A tween
    // waiting out its delay is playing.
    bool isPlaying() const;

    // Ends the tween. With `complete` it first jumps to its end as complete() does. onKill runs.
    void kill(bool complete = false) const;
    // Jumps to the end: the setter gets the end value, then onComplete and onKill run. Endless
    // loops have no end and are not affected.
    void complete() const;
    void pause() const;
    void play() const;

    // Tweens inside a sequence are driven by it: kill, complete, pause and play are refused (with a
    // warning) for them.

protected:
    friend class Tweens;
    friend class SequenceRef;
    TweenHandle(std::shared_ptr<Tweens*> owner, std::uint32_t index, std::uint32_t gen)
        : owner_(std::move(owner)), index_(index), gen_(gen) {}

    Tweens* tweens() const { return owner_ ? *owner_ : nullptr; }
    detail::TweenNode* node() const;

    void setDelayImpl(float seconds) const;
    void setLoopsImpl(int loops, LoopType type) const;
    void setTargetImpl(const void* target) const;
    void setLinkImpl(const std::shared_ptr<Liveness>& life) const;
    void setLinkImpl(std::function<bool()> alive) const;
    void setCallbackImpl(detail::Callback slot, std::function<void()> fn) const;

    std::shared_ptr<Tweens*> owner_;
    std::uint32_t index_ = 0;
    std::uint32_t gen_ = 0;
};

// The settings tweens and sequences share; each returns the handle for chaining.
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    // Before the tween starts only.
    Self& setDelay(float seconds) {
        setDelayImpl(seconds);
        return self();
    }
    // loops: how many times it plays, -1 forever. Before the tween starts only.
    Self& setLoops(int loops, LoopType type = LoopType::Restart) {
        setLoopsImpl(loops, type);
        return self();
    }
    // What kill(target), complete(target) and isTweening(target) match.
    Self& setTarget(const void* target) {
        setTargetImpl(target);
        return self();
    }
    // Once the linked thing is gone the tween ends silently: no callbacks, no more setter calls.
    Self& setLink(const Tracked& thing) {
        setLinkImpl(thing.liveness());
        return self();
    }
    template <typename T>
    Self& setLink(const Handle<T>& handle) {
        setLinkImpl(handle ? handle.get()->liveness() : nullptr);
        return self();
    }
    Self& setLink(std::function<bool()> alive) {
        setLinkImpl(std::move(alive));
        return self();
    }

    // Each callback has one slot: setting it again replaces the earlier one.
    Self& onStart(std::function<void()> fn) { return set(detail::Callback::Start, std::move(fn)); }
    Self& onUpdate(std::function<void()> fn) {
        return set(detail::Callback::Update, std::move(fn));
    }
    Self& onStepComplete(std::function<void()> fn) {
        return set(detail::Callback::StepComplete, std::move(fn));
    }
    Self& onComplete(std::function<void()> fn) {
        return set(detail::Callback::Complete, std::move(fn));
    }
    Self& onKill(std::function<void()> fn) { return set(detail::Callback::Kill, std::move(fn)); }

protected:
    TweenSettings() = default;
    TweenSettings(std::shared_ptr<Tweens*> owner, std::uint32_t index, std::uint32_t gen)
        : TweenHandle(std::move(owner), index, gen) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& set(detail::Callback slot, std::function<void()> fn) {
        setCallbackImpl(slot, std::move(fn));
        return self();
    }
};

// A tween of one value between a getter and a setter.
class TweenRef final : public TweenSettings<TweenRef> {
public:
    TweenRef() = default;

    TweenRef& setEase(Ease ease);
    // Progress follows the curve from time 0 to its last key instead of an ease.
    TweenRef& setEase(AnimationCurve curve);
    // The end is an offset from the value the tween starts from (read when its delay has passed).
    // Before the tween starts only.
    TweenRef& setRelative(bool relative = true);
    // Turns it around at once: the setter gets the end value now (or current + end when
    // relative), and the tween goes from there to the current value. Before the tween starts.
    TweenRef& from(bool relative = false);
    // Values set along the way are rounded to whole numbers; the end value is set as given.
    TweenRef& setSnapping(bool snapping = true);

private:
    friend class Tweens;
    TweenRef(std::shared_ptr<Tweens*> owner, std::uint32_t index, std::uint32_t gen)
        : TweenSettings(std::move(owner), index, gen) {}
};

// A timeline of tweens and callbacks that plays as one tween. The sequence owns what is put in
// it: those tweens no longer run on their own. Build it before it starts (in the frame it is made).
class SequenceRef final : public TweenSettings<SequenceRef> {
public:
    SequenceRef() = default;

    // At the current end of the timeline.
    SequenceRef& append(const TweenHandle& tween);
    // At the same time as the tween appended, joined or inserted last.
    SequenceRef& join(const TweenHandle& tween);
    SequenceRef& insert(float at, const TweenHandle& tween);
    // At the start, moving everything else later by the tween's length.
    SequenceRef& prepend(const TweenHandle& tween);
    SequenceRef& appendInterval(float seconds);
    SequenceRef& appendCallback(std::function<void()> fn);
    SequenceRef& insertCallback(float at, std::function<void()> fn);

private:
    friend class Tweens;
    SequenceRef(std::shared_ptr<Tweens*> owner, std::uint32_t index, std::uint32_t gen)
        : TweenSettings(std::move(owner), index, gen) {}
};

}  // namespace engine

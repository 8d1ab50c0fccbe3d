#pragma once
// The engine's tween manager: any float, Vec2 or Vec3 moved over time between a getter and a
// setter, shakes and punches, and sequences of them. One lives in each Engine and the frame loop
// calls update once per frame; nothing here is global.
//
//   auto t = tweens.to(get, set, 1.f, 0.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete(fn);
//
// A finished tween lands exactly on its end value: the setter gets the end value itself, then
// onComplete runs, then onKill. A tween of no duration lands on the next update. Callbacks are
// boundaries: one that throws is logged and ends only itself. A getter or setter that throws ends
// its tween (logged, without callbacks), since the tween can no longer do its job.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_ref.h"

namespace engine {

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // From the value the getter reads when the tween starts (after its delay) to `end`.
    TweenRef to(std::function<float()> get, std::function<void(float)> set, float end,
                float duration);
    TweenRef to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    TweenRef to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    // An angle in degrees that turns the short way round, never more than half a turn. It lands on
    // `endDegrees` as given (350 from 0 turns back by 10 and ends on 350).
    TweenRef toAngle(std::function<float()> get, std::function<void(float)> set, float endDegrees,
                     float duration);
    // The same on each axis of a rotation.
    TweenRef toAngle(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 endDegrees,
                     float duration);

    // Shakes around the start value and lands back on it. strength: the largest offset on each
    // axis; vibrato: swings per second; randomness: degrees (0 to 180) each swing may turn away
    // from straight back; fadeOut: the swings shrink to nothing by the end.
    TweenRef shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                   Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // Swings out along `direction` and back, as if held by a spring, and lands on the start value.
    // elasticity (0 to 1): how far it swings past the start on the way back.
    TweenRef punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 direction,
                   float duration, int vibrato = 10, float elasticity = 1);

    SequenceRef sequence();

    // Advances every running tween by dt seconds. Tweens made during the pass start next frame.
    void update(float dt);

    // Every running tween and sequence jumps to its end and its completion callbacks run; endless
    // loops are not affected. Works on the tweens running when called: those that callbacks start
    // are left running, those they kill stay dead.
    void completeAll();
    void killAll(bool complete = false);
    // The tweens whose target is `target` (tweens inside sequences are driven by their sequence).
    void kill(const void* target, bool complete = false);
    void complete(const void* target);
    bool isTweening(const void* target) const;

    // Tweens and sequences not yet finished or killed, paused ones included.
    std::size_t runningCount() const;

private:
    friend class TweenHandle;
    friend class TweenRef;
    friend class SequenceRef;
    using Node = detail::TweenNode;

    struct Slot {
        std::uint32_t index;
        std::uint32_t gen;
    };

    // Keeps node slots from being reused while any pass or callback may still reach them.
    class Pass {
    public:
        explicit Pass(Tweens& t) : t_(t) { ++t_.depth_; }
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        Tweens& t_;
    };

    // --- pool
    Slot allocate();
    Node* liveNode(std::uint32_t index, std::uint32_t gen);
    bool alive(Slot s) const;
    bool isTopLevel(Slot s) const;
    void flush();
    TweenRef makeTweener(Slot s);

    // --- control
    void killNode(Slot s, bool callbacks);
    void completeNode(Slot s);
    void killRequest(Slot s, bool complete);
    std::vector<Slot> snapshot(const void* target, bool anyTarget) const;
    bool linkDead(Node& n);
    bool refuseNested(const Node& n, const char* what) const;

    // --- motion
    void gotoNode(Slot s, double pos);
    void gotoTweener(Slot s, double pos);
    void gotoSequence(Slot s, double pos);
    void seekBack(Slot s, double pos);
    void playLoop(Slot s, int loop, double t);
    void applyChildren(Slot s, double t);
    void rewind(Slot s);
    void rewindChildren(Slot s);
    bool startup(Slot s);
    bool read(Slot s, Vec3& out);
    bool write(Slot s, Vec3 value);
    void fire(Slot s, detail::Callback which);
    void runEntryCallback(Slot s, std::size_t entry);
    Vec3 valueAt(const Node& n, int loop, double f) const;
    Vec3 loopEndValue(const Node& n, int loop) const;

    // --- building
    void makeFrom(Slot s, bool relative);
    void addEntry(Slot seq, const TweenHandle* child, std::function<void()> callback, double at,
                  bool prepend);
    void addInterval(Slot seq, double seconds);
    void buildShake(Node& n, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut);
    void buildPunch(Node& n, float duration, Vec3 direction, int vibrato, float elasticity);

    // Nodes live in fixed chunks: contiguous for the frame pass, and never moved, so a node stays
    // put while callbacks start new tweens.
    static constexpr std::uint32_t kChunkBits = 6;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    Node& node(std::uint32_t index) {
        return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    }
    const Node& node(std::uint32_t index) const {
        return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    }

    std::shared_ptr<Tweens*> self_;
    std::vector<std::unique_ptr<Node[]>> chunks_;
    std::uint32_t nodeCount_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pendingFree_;
    std::vector<Slot> running_;  // top-level tweens in start order; dead ones dropped on flush
    bool runningDirty_ = false;
    int depth_ = 0;
    int muted_ = 0;  // > 0 while a sequence seeks: values move, callbacks stay quiet
    Random random_;
};

}  // namespace engine

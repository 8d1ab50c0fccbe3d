// Building tweens before they run: "from" tweens, sequences' timelines, and the waypoints of
// shakes and punches.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine {

using detail::kNoOwner;

namespace {

// Position counts as well as the flag, because gotoTweener and gotoSequence move pos during the
// delay while started is still false. A tween that is partway through its delay is therefore no
// longer unstarted.
bool unstarted(const detail::TweenNode& n) {
    return !n.started && n.pos == 0;
}

Vec3 clampLength(Vec3 v, float max) {
    const float len = v.length();
    // The len > 0 test keeps a zero vector out of the division, even for a negative max.
    return len > max && len > 0 ? v * (max / len) : v;
}

// Segment ends as fractions of the whole, each segment `weight(i)` long relative to the others.
template <typename Weight>
std::vector<float> segmentTimes(int count, Weight weight) {
    // count must be at least 1 for times.back(); both callers pass at least 2. Weights 1, 2 and 3
    // give ends at 1/6, 1/2 and 1.
    std::vector<float> times(static_cast<std::size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += weight(i);
    float at = 0;
    for (int i = 0; i < count; ++i) {
        at += weight(i);
        times[static_cast<std::size_t>(i)] = at / sum;
    }
    // The running sum can round to just off 1, so the last end is set outright.
    times.back() = 1;
    return times;
}

}  // namespace

void Tweens::makeFrom(Slot s, bool relative) {
    Pass pass(*this);
    Node& n = node(s.index);
    // The swap below is only valid while start and end are still open. valuesReady also turns away
    // a second call, which would swap the ends back.
    if (n.isPath || n.valuesReady || !unstarted(n)) {
        log::warning(
            "Tween: from is ignored once the tween has started, and for shakes and punches");
        return;
    }
    // Checked before the read, because the getter may reach into the linked object.
    if (linkDead(n)) {
        killNode(s, false);
        return;
    }
    Vec3 current;
    if (!read(s, current)) return;
    // The given end becomes the origin and the current value becomes the end. With a current value
    // of 10 and an end of 4, the tween runs from 4 to 10, or from 14 to 10 when relative.
    const Vec3 origin = relative || n.relative ? current + n.end : n.end;
    n.start = origin;
    n.end = current;
    n.change = current - origin;
    // Brings each turn into -180..180: from 350 to 10 the change is -340, which becomes 20.
    if (n.shortestAngle) {
        n.change.x = std::remainder(n.change.x, 360.f);
        n.change.y = std::remainder(n.change.y, 360.f);
        n.change.z = std::remainder(n.change.z, 360.f);
    }
    // Tells startup to keep these values. It would otherwise read the origin written below as a
    // fresh start value.
    n.valuesReady = true;
    // The origin shows at once, even if a delay still has to pass.
    write(s, origin);
}

void Tweens::addEntry(Slot seq, const TweenHandle* child, std::function<void()> callback, double at,
                      bool prepend) {
    Node& n = node(seq.index);
    if (!unstarted(n)) {
        log::warning("Tween: a sequence cannot change once it has started");
        return;
    }
    detail::SequenceEntry e;
    e.at = std::max(0.0, at);
    if (child) {
        // Handles that are stale or belong to another Tweens are refused, since entries hold only
        // an index and a generation within this one.
        Node* c = child->tweens() == this ? liveNode(child->index_, child->gen_) : nullptr;
        bool ancestor = false;
        // Walks from the sequence up through its owners. Adding the sequence to itself or to
        // something inside it would form a loop that gotoNode could never leave.
        for (std::uint32_t i = seq.index; i != kNoOwner; i = node(i).owner)
            ancestor = ancestor || i == child->index_;
        if (!c || c->owner != kNoOwner || !unstarted(*c) || ancestor) {
            log::warning(
                "Tween: only a tween that has not started and is in no sequence can be added to "
                "a sequence");
            return;
        }
        // An entry needs a finite length, and a negative loop count would make the product below
        // negative.
        if (c->loops < 0) {
            log::warning("Tween: endless loops inside a sequence play once");
            c->loops = 1;
        }
        // An owned child is driven by its sequence, and it is not killed on completion, so later
        // loops can rewind and replay it.
        c->owner = seq.index;
        runningDirty_ = true;
        e.index = child->index_;
        e.gen = child->gen_;
        // Taken once, at the time of adding. A delay of 0.5 with three loops of 2 seconds takes
        // 6.5 seconds.
        e.length = c->delay + c->cycle * c->loops;
    } else {
        if (!callback) return;
        e.callback = std::move(callback);
        e.isCallback = true;
    }
    if (prepend) {
        // Everything already placed moves later by the new child's length. lastInsert goes to 0,
        // so a following join starts together with the prepended tween.
        for (auto& other : n.entries) other.at += e.length;
        n.cycle += e.length;
        e.at = 0;
        n.entries.insert(n.entries.begin(), std::move(e));
        n.lastInsert = 0;
        return;
    }
    n.lastInsert = e.at;
    n.cycle = std::max(n.cycle, e.at + e.length);
    // Entries stay sorted by time because applyChildren stops at the first later one. upper_bound
    // places equal times in the order they were added.
    auto pos = std::upper_bound(n.entries.begin(), n.entries.end(), e.at,
                                [](double a, const detail::SequenceEntry& x) { return a < x.at; });
    n.entries.insert(pos, std::move(e));
}

void Tweens::addInterval(Slot seq, double seconds) {
    Node& n = node(seq.index);
    if (!unstarted(n)) {
        log::warning("Tween: a sequence cannot change once it has started");
        return;
    }
    // A join after an interval starts where the interval begins, an append where it ends: after 2
    // seconds of tweens and an interval of 1, that is at 2 and at 3.
    n.lastInsert = n.cycle;
    n.cycle += std::max(0.0, seconds);
}

SequenceRef& SequenceRef::append(const TweenHandle& tween) {
    Tweens* t = tweens();
    // A handle whose tween is gone makes the call do nothing, and chaining still works. The
    // current end of the timeline is the start time.
    if (detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr)
        t->addEntry({index_, gen_}, &tween, nullptr, n->cycle, false);
    return *this;
}

SequenceRef& SequenceRef::join(const TweenHandle& tween) {
    Tweens* t = tweens();
    // Starts with the entry added last. After append A (2 seconds), join B puts B at 0, and the
    // next append starts at 2.
    if (detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr)
        t->addEntry({index_, gen_}, &tween, nullptr, n->lastInsert, false);
    return *this;
}

SequenceRef& SequenceRef::insert(float at, const TweenHandle& tween) {
    Tweens* t = tweens();
    // Any time is accepted: a negative one counts as 0, and one past the end lengthens the
    // sequence and leaves a gap.
    if (t && t->liveNode(index_, gen_)) t->addEntry({index_, gen_}, &tween, nullptr, at, false);
    return *this;
}

SequenceRef& SequenceRef::prepend(const TweenHandle& tween) {
    Tweens* t = tweens();
    if (t && t->liveNode(index_, gen_)) t->addEntry({index_, gen_}, &tween, nullptr, 0, true);
    return *this;
}

SequenceRef& SequenceRef::appendInterval(float seconds) {
    Tweens* t = tweens();
    if (t && t->liveNode(index_, gen_)) t->addInterval({index_, gen_}, seconds);
    return *this;
}

SequenceRef& SequenceRef::appendCallback(std::function<void()> fn) {
    Tweens* t = tweens();
    // A callback has no length, so the end stays where it is, but lastInsert moves there and a
    // following join starts at the callback.
    if (detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr)
        t->addEntry({index_, gen_}, nullptr, std::move(fn), n->cycle, false);
    return *this;
}

SequenceRef& SequenceRef::insertCallback(float at, std::function<void()> fn) {
    Tweens* t = tweens();
    if (t && t->liveNode(index_, gen_))
        t->addEntry({index_, gen_}, nullptr, std::move(fn), at, false);
    return *this;
}

// A shake is a run of swings, each heading roughly back the way the last one came, with the
// randomness turning it aside; fading out, the swings shrink and slow down towards the end.
void Tweens::buildShake(Node& n, float duration, Vec3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    // Vibrato is swings per second: 10 over 0.5 seconds makes 5 segments. The minimum of 2 leaves
    // room for one swing out and one back.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    n.isPath = true;
    n.pathTimes = segmentTimes(count, [fadeOut](int i) { return fadeOut ? i + 1.f : 1.f; });
    // Waypoints are offsets from the start value. The loop below leaves the last one at zero,
    // which brings the shake home.
    n.path.assign(static_cast<std::size_t>(count), Vec3{});
    float angle = random_.range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle = angle - 180 + random_.range(-randomness, randomness);
        // With 5 segments the swings have strengths 1, 0.8, 0.6 and 0.4, followed by the zero
        // waypoint.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
        n.path[static_cast<std::size_t>(i)] =
            Vec3{c * strength.x, s * strength.y, c * strength.z} * fade;
    }
}

// A punch swings out along the direction, back past the start by the elasticity, and out again,
// each swing weaker and longer than the last, then settles on the start.
void Tweens::buildPunch(Node& n, float duration, Vec3 direction, int vibrato, float elasticity) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    n.isPath = true;
    n.pathTimes = segmentTimes(count, [](int i) { return i + 1.f; });
    n.path.assign(static_cast<std::size_t>(count), Vec3{});
    float strength = direction.length();
    // With a length of 10, 5 segments and an elasticity of 0.5, the waypoints lie at 10, -4, 6, -2
    // and 0 along the direction. An elasticity of 0 never passes the start.
    const float decay = strength / static_cast<float>(count);
    for (int i = 0; i + 1 < count; ++i) {
        Vec3 to = direction;
        if (i > 0)
            to = i % 2 == 1 ? clampLength(direction, strength * elasticity) * -1.f
                            : clampLength(direction, strength);
        n.path[static_cast<std::size_t>(i)] = to;
        strength -= decay;
    }
}

}  // namespace engine

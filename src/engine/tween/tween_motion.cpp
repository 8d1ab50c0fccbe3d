// How tweens and sequences move along their timelines. Every node is driven by one call,
// "go to position P on your own timeline (delay included)", so a sequence can drive its children
// the same way the frame drives top-level tweens, and leftover frame time carries over by itself.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/tween/tweens.h"

namespace engine {

using detail::Callback;
using detail::kNoOwner;

namespace {

// Indexed by the numeric value of Callback, so the order here must match that enum.
constexpr const char* kCallbackNames[] = {"onStart", "onUpdate", "onStepComplete", "onComplete",
                                          "onKill"};

double totalLength(const detail::TweenNode& n) {
    // The delay counts once, not once a loop: a delay of 1 and three loops of 2 give 7. Endless
    // tweens have a negative loop count, so callers rule them out first.
    return n.delay + n.cycle * n.loops;
}

bool backwards(const detail::TweenNode& n, int loop) {
    // Loops count from 0, so a yo-yo plays its first loop forwards and its second backwards.
    return n.loopType == LoopType::Yoyo && loop % 2 == 1;
}

}  // namespace

void Tweens::gotoNode(Slot s, double pos) {
    if (node(s.index).isSequence)
        gotoSequence(s, pos);
    else
        gotoTweener(s, pos);
}

// --- tweeners -------------------------------------------------------------------------------

bool Tweens::startup(Slot s) {
    // Fixes the start value when the delay is over, not when the tween is made, so it picks up
    // whatever earlier tweens left behind. False means the getter failed and the tween is already
    // killed.
    Node& n = node(s.index);
    n.started = true;
    if (n.valuesReady) return true;
    Vec3 current;
    if (!read(s, current)) return false;
    n.start = current;
    // Shakes and punches need only the start, as their waypoints are offsets from it.
    if (!n.isPath) {
        if (n.relative) n.end = current + n.end;
        n.change = n.end - n.start;
        // Only change is shortened. From 350 to 10 the values run up towards 370, and the last
        // write is the plain end, 10.
        if (n.shortestAngle) {
            n.change.x = std::remainder(n.change.x, 360.f);
            n.change.y = std::remainder(n.change.y, 360.f);
            n.change.z = std::remainder(n.change.z, 360.f);
        }
    }
    n.valuesReady = true;
    return true;
}

void Tweens::gotoTweener(Slot s, double pos) {
    Node& n = node(s.index);
    if (!n.started) {
        // During the delay only the position is stored. The call that passes the delay goes on
        // below with the full position, so the time beyond it is not lost.
        if (pos < n.delay) {
            n.pos = pos;
            return;
        }
        if (!startup(s)) return;
        // Callbacks can kill the tween, so each one is followed by an alive check before the node
        // is used again.
        fire(s, Callback::Start);
        if (!alive(s)) return;
    }
    const bool endless = n.loops < 0;
    const int loopsBefore = n.loopsDone;
    // A finite tween of no length is done as soon as its delay is over, so only endless ones reach
    // the zero-length branch below.
    const bool done = !endless && pos >= totalLength(n);
    Vec3 value;
    if (done) {
        n.loopsDone = n.loops;
        value = loopEndValue(n, n.loops - 1);
    } else if (n.cycle <= 0) {
        // Endless and of no length: one loop a frame rather than infinitely many.
        value = loopEndValue(n, n.loopsDone);
        ++n.loopsDone;
    } else {
        // With a delay of 1, a cycle of 2 and pos at 6, local is 5: loop 2, halfway through. A
        // sequence going backwards can ask for a position inside the delay, which reads as the
        // start.
        const double local = std::max(0.0, pos - n.delay);
        double loop = std::floor(local / n.cycle);
        // Rounding could otherwise give a loop one past the last.
        if (!endless) loop = std::min(loop, static_cast<double>(n.loops - 1));
        const int k = static_cast<int>(std::min(loop, static_cast<double>(INT_MAX)));
        n.loopsDone = k;
        value = valueAt(n, k, std::clamp((local - k * n.cycle) / n.cycle, 0.0, 1.0));
    }
    // State is stored before the setter and the callbacks run, so whatever they trigger sees the
    // new position.
    n.pos = pos;
    n.completedOnce = done;
    if (!write(s, value)) return;
    fire(s, Callback::Update);
    if (!alive(s)) return;
    // A long frame can finish several loops, and each gets its own call. Moving backwards lowers
    // loopsDone, so nothing fires.
    for (int i = loopsBefore; i < n.loopsDone; ++i) {
        fire(s, Callback::StepComplete);
        if (!alive(s)) return;
    }
    if (!done) return;
    fire(s, Callback::Complete);
    // A child of a sequence stays alive after completing, because the sequence may rewind it.
    if (alive(s) && n.owner == kNoOwner) killNode(s, true);
}

Vec3 Tweens::valueAt(const Node& n, int loop, double f) const {
    // Reversing the fraction before easing makes a backward loop retrace the forward one exactly,
    // easing included.
    const float g = static_cast<float>(backwards(n, loop) ? 1 - f : f);
    Vec3 v;
    if (n.isPath) {
        // Finds the first segment that ends after g; at g = 1 it stays on the last one. The ease
        // then applies within each segment, not over the whole path.
        std::size_t i = 0;
        while (i + 1 < n.pathTimes.size() && n.pathTimes[i] <= g) ++i;
        const float t0 = i == 0 ? 0.f : n.pathTimes[i - 1];
        const float span = n.pathTimes[i] - t0;
        const float p = easeProgress(n.ease, span > 0 ? (g - t0) / span : 1.f);
        const Vec3 from = i == 0 ? Vec3{} : n.path[i - 1];
        v = n.start + lerp(from, n.path[i], p);
    } else {
        float p = g;
        if (n.useCurve) {
            // The curve is stretched so that its last key falls at the end of the loop. An empty
            // curve leaves the progress linear.
            if (!n.curve.empty()) p = n.curve.evaluate(g * n.curve.endTime());
        } else {
            p = easeProgress(n.ease, g);
        }
        // Each incremental loop starts where the one before ended: with start 0 and change 10, the
        // middle of loop 2 is 25 for a linear ease.
        const float k = n.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
        v = n.start + n.change * (k + p);
    }
    if (n.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    return v;
}

// The exact value a loop ends on, never an eased approximation.
Vec3 Tweens::loopEndValue(const Node& n, int loop) const {
    // A path ends on a zero offset and a backward loop ends where the tween began, so both give
    // the start value.
    if (n.isPath || backwards(n, loop)) return n.start;
    if (n.loopType == LoopType::Incremental && loop > 0)
        return n.end + n.change * static_cast<float>(loop);
    return n.end;
}

bool Tweens::read(Slot s, Vec3& out) {
    Node& n = node(s.index);
    const bool ok = guarded([] { return std::string("tween getter"); },
                            [&] {
                                // The index tells how many components the property has. Unused
                                // ones read as 0, so the rest of the code can work on Vec3 alone.
                                switch (n.access.index()) {
                                    case 1: out = {std::get<1>(n.access).get(), 0, 0}; break;
                                    case 2: out = Vec3(std::get<2>(n.access).get()); break;
                                    case 3: out = std::get<3>(n.access).get(); break;
                                    default: out = {}; break;
                                }
                            });
    if (!ok) killNode(s, false);
    return ok;
}

bool Tweens::write(Slot s, Vec3 value) {
    Node& n = node(s.index);
    const bool ok = guarded([] { return std::string("tween setter"); },
                            [&] {
                                switch (n.access.index()) {
                                    case 1: std::get<1>(n.access).set(value.x); break;
                                    case 2: std::get<2>(n.access).set(value.xy()); break;
                                    case 3: std::get<3>(n.access).set(value); break;
                                    default: break;
                                }
                            });
    if (!ok) {
        killNode(s, false);
        return false;
    }
    // The setter runs caller code that may kill this very tween, so success alone is not enough to
    // go on.
    return alive(s);
}

void Tweens::fire(Slot s, Callback which) {
    if (muted_ > 0) return;
    Node& n = node(s.index);
    const auto i = static_cast<std::size_t>(which);
    if (!n.callbacks[i]) return;
    // Run a moved-out copy: the callback may replace its own slot while it runs.
    auto fn = std::move(n.callbacks[i]);
    // While the callback runs its slot is empty, so a nested fire of the same kind returns early.
    n.callbacks[i] = nullptr;
    const auto version = n.versions[i];
    guarded([i] { return std::string("tween ") + kCallbackNames[i]; }, fn);
    // Puts the callback back only if the node is still the same tween and the version has not
    // moved, so one set from inside the call is not overwritten.
    if (n.gen == s.gen && n.versions[i] == version) n.callbacks[i] = std::move(fn);
}

// --- sequences ------------------------------------------------------------------------------

void Tweens::gotoSequence(Slot s, double pos) {
    Node& n = node(s.index);
    if (!n.started) {
        if (pos < n.delay) {
            n.pos = pos;
            return;
        }
        n.started = true;
        fire(s, Callback::Start);
        if (!alive(s)) return;
    }
    // The forward code below only ever adds loops, so an earlier position takes its own route.
    if (pos < n.pos) {
        seekBack(s, pos);
        return;
    }
    const bool endless = n.loops < 0;
    const bool done = !endless && pos >= totalLength(n);
    const double length = n.cycle;
    // targetLoop is the number of loops that should be finished at pos, and t is the time into the
    // next one. With a length of 2, four loops and pos at 5, that is 2 loops and 1 second.
    int targetLoop = n.loopsDone;
    double t = 0;
    if (done) {
        targetLoop = n.loops;
    } else if (length <= 0) {
        targetLoop = n.loopsDone + 1;  // endless and empty: one loop a frame
    } else {
        const double local = std::max(0.0, pos - n.delay);
        double loop = std::floor(local / length);
        if (!endless) loop = std::min(loop, static_cast<double>(n.loops - 1));
        targetLoop = std::max(n.loopsDone, static_cast<int>(std::min(loop, double{INT_MAX})));
        t = std::clamp(local - targetLoop * length, 0.0, length);
    }
    n.pos = pos;
    while (n.loopsDone < targetLoop) {
        // Each loop is played to its full length before the next, so a long frame does not skip
        // children or callbacks near the end of a loop.
        playLoop(s, n.loopsDone, length);
        if (!alive(s)) return;
        ++n.loopsDone;
        fire(s, Callback::StepComplete);
        if (!alive(s)) return;
        // Leaves before the rewind, so that the children keep their final values after the last
        // loop.
        if (!endless && n.loopsDone >= n.loops) break;
        // A yo-yo keeps its children at the end, which is where the backward loop starts.
        if (n.loopType != LoopType::Yoyo) rewindChildren(s);
        if (!alive(s)) return;
    }
    if (done) {
        n.completedOnce = true;
        fire(s, Callback::Complete);
        if (alive(s) && n.owner == kNoOwner) killNode(s, true);
        return;
    }
    if (length > 0) playLoop(s, n.loopsDone, t);
}

// Only a sequence nested in a yo-yo sequence goes backwards.
void Tweens::seekBack(Slot s, double pos) {
    Node& n = node(s.index);
    const double local = pos - n.delay;
    if (local <= 0 || n.cycle <= 0) {
        // rewind sets pos to 0, so the requested position is stored after it.
        rewind(s);
        n.pos = pos;
        return;
    }
    const int k = std::min(static_cast<int>(local / n.cycle), std::max(0, n.loops - 1));
    // A completed sequence counts all its loops as done. Stepping back into the last one takes
    // that loop off the count, so the case below can play it in place.
    if (n.completedOnce && k == n.loops - 1) {
        n.completedOnce = false;
        n.loopsDone = k;
    }
    if (k == n.loopsDone) {
        n.pos = pos;
        playLoop(s, k, local - k * n.cycle);
        return;
    }
    // Across loop boundaries: replay from the start without callbacks.
    rewind(s);
    // rewind has put pos at 0, so this call runs forward and cannot come back here. muted_ is a
    // counter because a nested sequence may seek back during the replay.
    ++muted_;
    gotoSequence(s, pos);
    --muted_;
}

void Tweens::playLoop(Slot s, int loop, double t) {
    const Node& n = node(s.index);
    // In a backward loop of length 3, 1 second in means time 2 for the children, and the end of
    // the loop means time 0.
    applyChildren(s, backwards(n, loop) ? n.cycle - t : t);
}

void Tweens::applyChildren(Slot s, double t) {
    Node& n = node(s.index);
    // Equal times count as forward, so entries at time 0 are reached by the first call of a loop.
    const bool forward = t >= n.seqTime;
    n.seqTime = t;
    // Entries never change once a sequence has started, and nodes are only freed after the
    // outermost pass, so entries stay valid across the callbacks below.
    if (forward) {
        for (std::size_t i = 0; i < n.entries.size(); ++i) {
            detail::SequenceEntry& e = n.entries[i];
            if (e.at > t) break;
            if (e.isCallback) {
                // The flag lets a callback run once in each forward pass. It is set before the
                // call and cleared by a rewind or by going back past the entry.
                if (!e.passed) {
                    e.passed = true;
                    runEntryCallback(s, i);
                    if (!alive(s)) return;
                }
                continue;
            }
            const Slot c{e.index, e.gen};
            if (!alive(c)) continue;
            Node& child = node(c.index);
            // Only the child whose object is gone gets killed; the rest of the sequence plays on.
            if (linkDead(child)) {
                killNode(c, false);
                continue;
            }
            // Capped at the child's length, so a step that jumps past its end still finishes it:
            // an entry at 1 of length 2 gets 2 when t is 5.
            const double ct = std::min(t - e.at, e.length);
            // Skips a child that is already in place, which avoids repeated writes and updates.
            // One that is at its end but not completed still runs, such as a child of no length
            // after a rewind.
            if (child.started && ct == child.pos && (child.completedOnce || ct < e.length))
                continue;
            gotoNode(c, ct);
            if (!alive(s)) return;
        }
        return;
    }
    // Goes last to first, so where two children drive one value, the earlier one writes last.
    for (std::size_t i = n.entries.size(); i-- > 0;) {
        detail::SequenceEntry& e = n.entries[i];
        if (e.isCallback) {
            // Going back does not run callbacks, it only arms them for the next forward pass.
            if (e.passed && e.at > t) e.passed = false;
            continue;
        }
        const Slot c{e.index, e.gen};
        // A child that never started has written nothing, so there is nothing to take back.
        if (!alive(c) || !node(c.index).started) continue;
        if (linkDead(node(c.index))) {
            killNode(c, false);
            continue;
        }
        // A child that lies wholly after t goes to 0, which shows its start value again.
        const double ct = std::clamp(t - e.at, 0.0, e.length);
        if (ct == node(c.index).pos) continue;
        gotoNode(c, ct);
        if (!alive(s)) return;
    }
}

void Tweens::runEntryCallback(Slot s, std::size_t entry) {
    // The caller has already marked the entry as passed, so a callback met during a muted replay
    // does not run late afterwards.
    if (muted_ > 0) return;
    guarded([] { return std::string("tween sequence callback"); },
            [&] { node(s.index).entries[entry].callback(); });
}

// Back to the start of its first loop. onStart does not run again and start values are not read
// again.
void Tweens::rewind(Slot s) {
    Node& n = node(s.index);
    // Without a start there is no start value to restore.
    if (!n.started) return;
    n.pos = 0;
    n.loopsDone = 0;
    n.completedOnce = false;
    if (n.isSequence)
        rewindChildren(s);
    else
        write(s, n.start);
}

// Last to first, so where several children drive one value the earliest start value wins.
void Tweens::rewindChildren(Slot s) {
    Node& n = node(s.index);
    // With the time at 0, the next applyChildren counts as forward.
    n.seqTime = 0;
    for (std::size_t i = n.entries.size(); i-- > 0;) {
        detail::SequenceEntry& e = n.entries[i];
        e.passed = false;
        const Slot c{e.index, e.gen};
        if (e.isCallback || !alive(c)) continue;
        if (linkDead(node(c.index)))
            killNode(c, false);
        else
            rewind(c);
        if (!alive(s)) return;
    }
}

}  // namespace engine

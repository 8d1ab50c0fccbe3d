// The tween pool, its control operations and the handles' calls into it.

#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

using detail::Callback;
using detail::kNoOwner;
using detail::TweenState;

// The cell self_ is shared with each handle made here, so a handle reaches the pool through one
// more pointer and can outlive it.
Tweens::Tweens() : self_(std::make_shared<Tweens*>(this)) {}

// Clearing the cell comes before the members are destroyed. Functions still held by nodes may own
// handles, and by the time their destructors run those handles already find no pool.
Tweens::~Tweens() {
    *self_ = nullptr;
}

Tweens::Pass::~Pass() {
    // Only the outermost pass flushes. Until then a killed node stays where it is, so callers
    // further up the stack can go on using their Node references after a callback has killed the
    // tween.
    if (--t_.depth_ == 0) t_.flush();
}

// --- pool -----------------------------------------------------------------------------------

Tweens::Slot Tweens::allocate() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = nodeCount_++;
        // Nodes live in fixed chunks, and growing adds a chunk without moving the existing ones. A
        // Node reference therefore survives a callback that starts new tweens.
        if ((index >> kChunkBits) >= chunks_.size())
            chunks_.push_back(std::make_unique<Node[]>(kChunkSize));
    }
    Node& n = node(index);
    n.state = TweenState::Alive;
    return {index, n.gen};
}

// Both tests matter. The generation turns away handles to an earlier tween in the same slot, while
// the state turns away a tween that is running its onKill, whose generation is not bumped yet.
Tweens::Node* Tweens::liveNode(std::uint32_t index, std::uint32_t gen) {
    if (index >= nodeCount_) return nullptr;
    Node& n = node(index);
    return n.gen == gen && n.state == TweenState::Alive ? &n : nullptr;
}

bool Tweens::alive(Slot s) const {
    return s.index < nodeCount_ && node(s.index).gen == s.gen &&
           node(s.index).state == TweenState::Alive;
}

bool Tweens::isTopLevel(Slot s) const {
    return alive(s) && node(s.index).owner == kNoOwner;
}

void Tweens::flush() {
    // Releasing a node destroys its functions, whose captures may call back in here.
    ++depth_;
    // The list is read afresh on each turn because destroying captures can kill further tweens.
    // The raised depth keeps those kills from starting a flush inside this one; they just lengthen
    // the list.
    while (!pendingFree_.empty()) {
        std::uint32_t index = pendingFree_.back();
        pendingFree_.pop_back();
        Node& n = node(index);
        // The slot is whole again before the old functions' destructors run.
        Node released = std::move(n);
        n = Node{};
        // A default node starts at generation 1, so the old count has to be put back. Say a tween
        // of generation 1 dies and leaves 2: resetting to 1 would let its old handles match the
        // next tween in this slot.
        n.gen = released.gen;
        free_.push_back(index);
    }
    // Erasing waits until no pass is running, because update() walks running_ by index and a
    // removal would shift the entries under it. The sweep also drops slots that a sequence has
    // come to own.
    if (runningDirty_) {
        std::erase_if(running_, [this](Slot s) { return !isTopLevel(s); });
        runningDirty_ = false;
    }
    --depth_;
}

TweenRef Tweens::makeTweener(Slot s) {
    running_.push_back(s);
    return TweenRef(self_, s.index, s.gen);
}

TweenRef Tweens::to(std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
    Slot s = allocate();
    Node& n = node(s.index);
    n.access = detail::Accessors<float>{std::move(get), std::move(set)};
    // All value types share the Vec3 fields; a float uses x and leaves the rest zero.
    n.end = {end, 0, 0};
    // The order of the arguments matters: with 0.f first, a NaN duration fails the comparison and
    // gives 0, as a negative one does.
    n.cycle = std::max(0.f, duration);
    return makeTweener(s);
}

TweenRef Tweens::to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                    float duration) {
    Slot s = allocate();
    Node& n = node(s.index);
    n.access = detail::Accessors<Vec2>{std::move(get), std::move(set)};
    n.end = Vec3(end);
    n.cycle = std::max(0.f, duration);
    return makeTweener(s);
}

TweenRef Tweens::to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration) {
    Slot s = allocate();
    Node& n = node(s.index);
    n.access = detail::Accessors<Vec3>{std::move(get), std::move(set)};
    n.end = end;
    n.cycle = std::max(0.f, duration);
    return makeTweener(s);
}

TweenRef Tweens::toAngle(std::function<float()> get, std::function<void(float)> set,
                         float endDegrees, float duration) {
    TweenRef t = to(std::move(get), std::move(set), endDegrees, duration);
    // Setting the flag after to() is early enough, since the getter is not called until the tween
    // starts.
    node(t.index_).shortestAngle = true;
    return t;
}

TweenRef Tweens::toAngle(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 endDegrees,
                         float duration) {
    TweenRef t = to(std::move(get), std::move(set), endDegrees, duration);
    node(t.index_).shortestAngle = true;
    return t;
}

TweenRef Tweens::shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                       Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Slot s = allocate();
    Node& n = node(s.index);
    n.access = detail::Accessors<Vec3>{std::move(get), std::move(set)};
    n.cycle = std::max(0.f, duration);
    buildShake(n, duration, strength, vibrato, randomness, fadeOut);
    return makeTweener(s);
}

TweenRef Tweens::punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 direction,
                       float duration, int vibrato, float elasticity) {
    Slot s = allocate();
    Node& n = node(s.index);
    n.access = detail::Accessors<Vec3>{std::move(get), std::move(set)};
    n.cycle = std::max(0.f, duration);
    buildPunch(n, duration, direction, vibrato, elasticity);
    return makeTweener(s);
}

SequenceRef Tweens::sequence() {
    Slot s = allocate();
    Node& n = node(s.index);
    n.isSequence = true;
    running_.push_back(s);
    return SequenceRef(self_, s.index, s.gen);
}

// --- frame ----------------------------------------------------------------------------------

void Tweens::update(float dt) {
    Pass pass(*this);
    // A negative or NaN dt counts as no time passed, so tweens never run backwards from here.
    const double step = dt > 0 ? dt : 0;
    // Tweens started by callbacks during this pass wait for the next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The slot is copied and the list indexed, because a callback may add to running_ and
        // reallocate it, which would break references and iterators.
        const Slot s = running_[i];
        // An earlier tween's callback may have killed this one or put it in a sequence during the
        // same pass.
        if (!isTopLevel(s)) continue;
        Node& n = node(s.index);
        if (n.paused) continue;
        // The link is tested before the move, so neither getter nor setter is called for something
        // that is gone.
        if (linkDead(n)) {
            killNode(s, false);
            continue;
        }
        gotoNode(s, n.pos + step);
    }
}

// --- control --------------------------------------------------------------------------------

bool Tweens::linkDead(Node& n) {
    if (!n.linked) return false;
    // A liveness record takes precedence over the check function. A link with neither counts as
    // dead.
    if (n.life) return !n.life->alive;
    if (!n.aliveCheck) return true;
    // Starts out as dead, so a check that fails before it can answer ends the tween.
    bool result = true;
    guarded([] { return std::string("tween link check"); }, [&] { result = !n.aliveCheck(); });
    return result;
}

void Tweens::killNode(Slot s, bool callbacks) {
    if (!alive(s)) return;
    Pass pass(*this);
    Node& n = node(s.index);
    // Leaving Alive first guards against recursion: an onKill that kills its own tween, directly
    // or by target, finds it no longer alive and returns at once.
    n.state = TweenState::Dying;
    if (n.owner == kNoOwner) runningDirty_ = true;
    // The sequence's own onKill runs before those of its children, which follow in timeline order.
    if (callbacks) fire(s, Callback::Kill);
    if (n.isSequence) {
        // A tween whose linked target is gone stays silent even when its sequence is not.
        for (const auto& e : n.entries) {
            const Slot c{e.index, e.gen};
            if (!e.isCallback && alive(c)) killNode(c, callbacks && !linkDead(node(c.index)));
        }
    }
    // The generation moves on only after the callbacks and children are done. The slot is merely
    // queued here, since callers may still hold a reference to the node.
    ++n.gen;
    pendingFree_.push_back(s.index);
}

void Tweens::completeNode(Slot s) {
    if (!alive(s)) return;
    Pass pass(*this);
    Node& n = node(s.index);
    if (n.loops < 0) return;
    if (linkDead(n)) {
        killNode(s, false);
        return;
    }
    // The end position counts the delay too: a delay of 1, a cycle of 2 and 3 loops give 1 + 2 * 3
    // = 7. Pausing is not looked at, so a paused tween can be completed.
    gotoNode(s, n.delay + n.cycle * n.loops);
    killNode(s, true);  // reaching the end has killed it already; this only makes sure
}

void Tweens::killRequest(Slot s, bool complete) {
    if (!alive(s)) return;
    Pass pass(*this);
    Node& n = node(s.index);
    if (linkDead(n)) {
        killNode(s, false);
        return;
    }
    if (complete) completeNode(s);
    // Still needed after completing: completeNode() leaves an endless tween alive, and this ends
    // it. For a tween that did complete it does nothing.
    killNode(s, true);
}

bool Tweens::refuseNested(const Node& n, const char* what) const {
    if (n.owner == kNoOwner) return false;
    log::warning(std::string("Tween: ") + what + " is ignored for a tween inside a sequence");
    return true;
}

// Callers work on a copy because the callbacks they set off can add to running_. Tweens started
// that way are not included, and each slot is checked again when its turn comes. A tween inside a
// sequence is not matched by its own target.
std::vector<Tweens::Slot> Tweens::snapshot(const void* target, bool anyTarget) const {
    std::vector<Slot> out;
    for (Slot s : running_)
        if (isTopLevel(s) && (anyTarget || node(s.index).target == target)) out.push_back(s);
    return out;
}

void Tweens::completeAll() {
    Pass pass(*this);
    for (Slot s : snapshot(nullptr, true)) completeNode(s);
}

void Tweens::killAll(bool complete) {
    Pass pass(*this);
    for (Slot s : snapshot(nullptr, true)) killRequest(s, complete);
}

void Tweens::kill(const void* target, bool complete) {
    // Tweens without a target store null, so letting null through would match every one of them.
    if (!target) return;
    Pass pass(*this);
    for (Slot s : snapshot(target, false)) killRequest(s, complete);
}

void Tweens::complete(const void* target) {
    if (!target) return;
    Pass pass(*this);
    for (Slot s : snapshot(target, false)) completeNode(s);
}

bool Tweens::isTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(running_.begin(), running_.end(),
                       [&](Slot s) { return isTopLevel(s) && node(s.index).target == target; });
}

// The list's size would be too high during a pass, as dead and adopted slots stay in it until the
// flush.
std::size_t Tweens::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [&](Slot s) { return isTopLevel(s); }));
}

// --- handles --------------------------------------------------------------------------------

detail::TweenNode* TweenHandle::node() const {
    Tweens* t = tweens();
    return t ? t->liveNode(index_, gen_) : nullptr;
}

bool TweenHandle::isActive() const {
    return node() != nullptr;
}

bool TweenHandle::isPlaying() const {
    Tweens* t = tweens();
    const detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr;
    // Climbs from the tween through its owners and stops at the first paused one. An unpaused
    // tween in a paused sequence thus reads as not playing.
    while (n) {
        if (n->paused) return false;
        if (n->owner == kNoOwner) return true;
        n = &t->node(n->owner);
    }
    return false;
}

void TweenHandle::kill(bool complete) const {
    Tweens* t = tweens();
    detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr;
    if (n && !t->refuseNested(*n, "kill")) t->killRequest({index_, gen_}, complete);
}

void TweenHandle::complete() const {
    Tweens* t = tweens();
    detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr;
    if (n && !t->refuseNested(*n, "complete")) t->completeNode({index_, gen_});
}

void TweenHandle::pause() const {
    Tweens* t = tweens();
    detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr;
    // Only the flag changes; the position is kept, so play() resumes from the same point.
    if (n && !t->refuseNested(*n, "pause")) n->paused = true;
}

void TweenHandle::play() const {
    Tweens* t = tweens();
    detail::TweenNode* n = t ? t->liveNode(index_, gen_) : nullptr;
    if (n && !t->refuseNested(*n, "play")) n->paused = false;
}

namespace {
bool refuseStarted(const detail::TweenNode& n, const char* what) {
    // The position is tested as well because started stays false during the delay: a tween 0.5
    // seconds into a delay of 2 is already refused. Ownership counts because a sequence entry
    // records the tween's length, which a new delay or loop count would make wrong.
    if (!n.started && n.pos == 0 && n.owner == kNoOwner) return false;
    log::warning(std::string("Tween: ") + what +
                 " is ignored once the tween has started or joined a sequence");
    return true;
}
}  // namespace

void TweenHandle::setDelayImpl(float seconds) const {
    detail::TweenNode* n = node();
    if (!n || refuseStarted(*n, "setDelay")) return;
    n->delay = std::max(0.f, seconds);
}

void TweenHandle::setLoopsImpl(int loops, LoopType type) const {
    detail::TweenNode* n = node();
    if (!n || refuseStarted(*n, "setLoops")) return;
    // Any negative count becomes -1 and zero becomes 1, so -5 gives -1, 0 gives 1 and 3 stays 3.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    n->loopType = type;
}

void TweenHandle::setTargetImpl(const void* target) const {
    if (detail::TweenNode* n = node()) n->target = target;
}

void TweenHandle::setLinkImpl(const std::shared_ptr<Liveness>& life) const {
    detail::TweenNode* n = node();
    if (!n) return;
    n->linked = true;
    n->aliveCheck = nullptr;
    // A handle that is already none links to nothing alive: the tween ends on its next update.
    n->life = life ? life : std::make_shared<Liveness>(Liveness{false});
}

void TweenHandle::setLinkImpl(std::function<bool()> alive) const {
    detail::TweenNode* n = node();
    if (!n) return;
    n->linked = true;
    // The old record must go, since linkDead() looks at it first and would never reach the new
    // check.
    n->life = nullptr;
    n->aliveCheck = std::move(alive);
}

void TweenHandle::setCallbackImpl(detail::Callback slot, std::function<void()> fn) const {
    detail::TweenNode* n = node();
    if (!n) return;
    const auto i = static_cast<std::size_t>(slot);
    n->callbacks[i] = std::move(fn);
    // Counts for an empty function too, so a callback that clears its own slot while running also
    // registers as a replacement.
    ++n->versions[i];
}

TweenRef& TweenRef::setEase(Ease ease) {
    if (detail::TweenNode* n = node()) {
        n->ease = ease;
        // The last setEase() call wins. The curve stays stored but is no longer followed.
        n->useCurve = false;
    }
    return *this;
}

TweenRef& TweenRef::setEase(AnimationCurve curve) {
    if (detail::TweenNode* n = node()) {
        n->curve = std::move(curve);
        n->useCurve = true;
    }
    return *this;
}

TweenRef& TweenRef::setRelative(bool relative) {
    detail::TweenNode* n = node();
    if (!n) return *this;
    // Looser than the test for delay and loops: this is still accepted during the delay or inside
    // a sequence, as long as the start value has not been read.
    if (n->valuesReady || n->started) {
        log::warning("Tween: setRelative is ignored once the tween has its start value");
        return *this;
    }
    n->relative = relative;
    return *this;
}

TweenRef& TweenRef::from(bool relative) {
    Tweens* t = tweens();
    if (t && t->liveNode(index_, gen_)) t->makeFrom({index_, gen_}, relative);
    return *this;
}

TweenRef& TweenRef::setSnapping(bool snapping) {
    if (detail::TweenNode* n = node()) n->snapping = snapping;
    return *this;
}

}  // namespace engine

/*
 * Carries out what callers do through tween handles: settings, playback control and the building
 * of sequences. A handle holds only a weak link to its system and an id, and each call looks the
 * node up again, so a handle to an ended tween does nothing. node, freeNode and unstartedNode are
 * the gates that decide whether a call is allowed at this point of the tween's life. Misuse is
 * logged through the system's reportError, and the chaining calls still return a handle so that
 * the chain goes on. Adding a tween to a sequence moves its ownership from the system to the
 * sequence, whose clock drives it from then on.
 */
#include "engine/tween/tween_handle.hpp"

#include <cmath>
#include <string>

#include "engine/tween/sequence_node.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/value_tweener.hpp"

namespace fo {

using detail::SequenceNode;
using detail::TweenNode;

namespace {
std::string seconds(float s) { return std::to_string(s); }
// The finite test is there for infinity, which would pass the comparison alone; a NaN fails either
// way.
bool validSeconds(float s) { return std::isfinite(s) && s >= 0; }
}  // namespace

// The weak pointer leads to a shared slot that holds the system's address. A handle therefore
// never keeps the system alive, and callers must be ready for null.
TweenSystem* TweenHandleBase::system() const {
    auto s = system_.lock();
    return s ? *s : nullptr;
}

// Null covers three cases alike: the system is gone, the id is no longer known, or the node is
// still there but has ended. The pointer is meant for the current call and should not be stored.
TweenNode* TweenHandleBase::node() const {
    TweenSystem* s = system();
    TweenNode* n = s ? s->node(id_) : nullptr;
    return n && n->active() ? n : nullptr;
}

// The gate for playback control. A tween inside a sequence follows the sequence's clock, so
// pausing or restarting it alone would put it out of step. A dead handle gives null without an
// error.
TweenNode* TweenHandleBase::freeNode(const char* what) const {
    TweenNode* n = node();
    if (n && n->parent) {
        n->system.reportError(n->describe() + ": " + what +
                              " on a tween inside a sequence; control the sequence instead");
        return nullptr;
    }
    return n;
}

// The gate for settings that fix the timing, such as delay and loops. A sequence has already laid
// out its tweens by their length, and a started tween has already used these values.
TweenNode* TweenHandleBase::unstartedNode(const char* what) const {
    TweenNode* n = node();
    if (!n) return nullptr;
    // Checked before started, so that a tween in a running sequence gets the message about the
    // sequence.
    if (n->parent) {
        n->system.reportError(n->describe() + ": " + what +
                              " after it was placed in a sequence; set it up before adding it");
        return nullptr;
    }
    if (n->started) {
        n->system.reportError(n->describe() + ": " + what + " after it started; set it up when creating it");
        return nullptr;
    }
    return n;
}

bool TweenHandleBase::isActive() const { return node() != nullptr; }

bool TweenHandleBase::isPlaying() const {
    TweenNode* n = node();
    return n && n->playing();
}

float TweenHandleBase::elapsed() const {
    TweenNode* n = node();
    return n ? static_cast<float>(n->elapsed()) : 0.0f;
}

float TweenHandleBase::progress() const {
    TweenNode* n = node();
    return n ? static_cast<float>(n->progress()) : 0.0f;
}

// Until a speed-based tween starts, its duration field still holds the speed. Reporting it would
// give 10 seconds for a tween at 10 units a second, so the answer is 0 until the distance is
// known.
float TweenHandleBase::duration() const {
    TweenNode* n = node();
    return n && !(n->isSpeedBased() && !n->started) ? static_cast<float>(n->duration) : 0.0f;
}

int TweenHandleBase::completedLoops() const {
    TweenNode* n = node();
    return n ? n->loopsReported : 0;
}

// Passes the id straight on, without the sequence check that pause, restart and complete make.
void TweenHandleBase::kill(bool complete) const {
    if (TweenSystem* s = system()) s->kill(id_, complete);
}

void TweenHandleBase::setDelayImpl(float s) const {
    TweenNode* n = unstartedNode("setDelay");
    if (!n) return;
    // A refused delay leaves the earlier one in place.
    if (!validSeconds(s)) {
        n->system.reportError(n->describe() + ": setDelay(" + seconds(s) +
                              "): the delay must be a finite number of seconds >= 0");
        return;
    }
    n->delay = s;
}

void TweenHandleBase::setLoopsImpl(int count, LoopType type) const {
    TweenNode* n = unstartedNode("setLoops");
    if (!n) return;
    // -1 is the one negative count with a meaning, so 0 and anything below -1 are refused and the
    // old loop setting stays.
    if (count == 0 || count < -1) {
        n->system.reportError(n->describe() + ": setLoops(" + std::to_string(count) +
                              "): the count must be 1 or more, or -1 to loop forever");
        return;
    }
    // This case is corrected rather than refused: the count is still applied, with Restart in
    // place of Incremental.
    if (type == LoopType::Incremental && n->isSequence()) {
        n->system.reportError(n->describe() +
                              ": a sequence cannot loop incrementally (its tweens can); looping it with restart");
        type = LoopType::Restart;
    }
    n->loops = count;
    n->loopType = type;
}

// May be changed while the tween runs, but not inside a sequence, where add() has switched it off.
void TweenHandleBase::setUpdateImpl(bool unscaled) const {
    if (TweenNode* n = freeNode("setUpdate")) n->unscaled = unscaled;
}

// Uses the plain lookup, so callbacks can be set at any time, also on a running tween or one
// inside a sequence.
void TweenHandleBase::setCallback(int which, std::function<void()> fn) const {
    TweenNode* n = node();
    if (!n) return;
    // The function is held by a shared pointer, so whoever has a copy of it keeps it alive even
    // when the callback is replaced. An empty function clears the callback.
    detail::Callback cb = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
    switch (which) {
        case kOnStart: n->onStart = std::move(cb); break;
        case kOnUpdate: n->onUpdate = std::move(cb); break;
        case kOnStepComplete: n->onStepComplete = std::move(cb); break;
        case kOnComplete: n->onComplete = std::move(cb); break;
        default: break;
    }
}

void TweenHandleBase::pauseImpl() const {
    if (TweenNode* n = freeNode("pause")) n->paused = true;
}

void TweenHandleBase::playImpl() const {
    if (TweenNode* n = freeNode("play")) n->paused = false;
}

void TweenHandleBase::restartImpl() const {
    if (TweenNode* n = freeNode("restart")) {
        // Restarting writes the start value through the tween's setter, which may be the caller's
        // own code, so it runs within a Busy scope and a guarded call that carries a label for the
        // step.
        TweenSystem::Busy busy(n->system);
        n->system.guardedCall(*n, "restarting", [&] { n->restart(); });
    }
}

void TweenHandleBase::completeImpl() const {
    if (TweenNode* n = freeNode("complete")) {
        // Completing can run the caller's onStart and onComplete as well as the setter, so it
        // takes the same precautions as restarting.
        TweenSystem::Busy busy(n->system);
        n->system.guardedCall(*n, "completing", [&] { n->complete(); });
    }
}

// ---- value tweens ----

TweenHandle TweenHandle::setEase(Ease ease) const {
    TweenNode* n = node();
    if (!n) return *this;
    int e = static_cast<int>(ease);
    // An enum can be cast from any integer, so the range is checked before use; the last valid
    // value is kEaseCount - 1.
    if (e < 0 || e >= kEaseCount) {
        n->system.reportError(n->describe() + ": setEase(" + std::to_string(e) + "): no such ease");
    } else if (!n->setEase(ease)) {
        n->system.reportError(n->describe() + ": a sequence runs on plain time; ease the tweens inside it");
    }
    return *this;
}

TweenHandle TweenHandle::setEase(std::function<float(float)> curve) const {
    TweenNode* n = node();
    if (!n) return *this;
    // An empty std::function throws when it is called, so it is refused here instead of failing on
    // a later frame.
    if (!curve) {
        n->system.reportError(n->describe() + ": setEase with an empty curve");
    } else if (!n->setCustomEase(std::move(curve))) {
        n->system.reportError(n->describe() + ": a sequence runs on plain time; ease the tweens inside it");
    }
    return *this;
}

TweenHandle TweenHandle::setRelative(bool relative) const {
    TweenNode* n = node();
    if (!n) return *this;
    // Checked here rather than through unstartedNode, so unlike setDelay this also accepts a tween
    // already placed in a sequence, as long as it has not started.
    if (n->started) {
        n->system.reportError(n->describe() + ": setRelative after it started; set it up when creating it");
    } else if (!n->setRelative(relative)) {
        n->system.reportError(n->describe() + ": setRelative on a sequence; make its tweens relative instead");
    }
    return *this;
}

TweenHandle TweenHandle::setSpeedBased(bool speedBased) const {
    TweenNode* n = unstartedNode("setSpeedBased");
    if (!n) return *this;
    // The number given as duration is taken as the speed, and the distance is divided by it, so 0
    // is refused. Written as a negated comparison, the test also catches NaN. Switching the mode
    // off needs no such check.
    if (speedBased && !(n->duration > 0)) {
        n->system.reportError(n->describe() + ": setSpeedBased needs a speed above 0 in place of the duration");
    } else if (!n->setSpeedBased(speedBased)) {
        n->system.reportError(n->describe() + ": setSpeedBased on a sequence; its length comes from its tweens");
    }
    return *this;
}

TweenHandle TweenHandle::from(bool relative) const {
    TweenNode* n = node();
    if (!n) return *this;
    if (n->started) {
        n->system.reportError(n->describe() + ": from() after it started; set it up when creating it");
        return *this;
    }
    TweenSystem::Busy busy(n->system);
    // Starts as true so that a guarded call that ends before it assigns a result is not also
    // reported as a sequence error.
    bool ok = true;
    n->system.guardedCall(*n, "from", [&] { ok = n->fromEnd(relative); });
    if (!ok) n->system.reportError(n->describe() + ": from() on a sequence; give its tweens a start instead");
    return *this;
}

// The cast to the tweener of T doubles as the type check: a Vec2 given to a moveX, which animates
// a float, yields null. A sequence fails it too and gets the same message. Only a finite value is
// passed on, since a NaN start would spread to each value computed from it.
template <class T>
TweenHandle TweenHandle::fromValue(T value, bool relative) const {
    TweenNode* n = node();
    if (!n) return *this;
    auto* v = dynamic_cast<detail::ValueTweener<T>*>(n);
    if (!v) {
        n->system.reportError(n->describe() + ": from() was given a value of another type than the tween animates");
    } else if (n->started) {
        n->system.reportError(n->describe() + ": from() after it started; set it up when creating it");
    } else if (!ValueOps<T>::finite(value)) {
        n->system.reportError(n->describe() + ": from() was given a value that is not a finite number");
    } else {
        TweenSystem::Busy busy(n->system);
        n->system.guardedCall(*n, "from", [&] { v->from(value, relative); });
    }
    return *this;
}

// The template is defined in this file only, so these overloads settle which value types from()
// accepts.
TweenHandle TweenHandle::from(float value, bool relative) const { return fromValue(value, relative); }
TweenHandle TweenHandle::from(Vec2 value, bool relative) const { return fromValue(value, relative); }
TweenHandle TweenHandle::from(Vec3 value, bool relative) const { return fromValue(value, relative); }
TweenHandle TweenHandle::from(Color value, bool relative) const { return fromValue(value, relative); }
TweenHandle TweenHandle::from(Quat value, bool relative) const { return fromValue(value, relative); }

// ---- sequences ----

SequenceHandle::operator TweenHandle() const { return TweenHandle(system_, id_); }

float SequenceHandle::length() const {
    TweenNode* n = node();
    return n ? static_cast<float>(n->duration) : 0.0f;
}

// The common path of append, join, insert and prepend. It checks the sequence, then the child,
// then the time, works out the start time, and finally moves the child over. The parameter at
// counts only for Insert.
SequenceHandle SequenceHandle::add(Place place, float at, const TweenHandleBase& tween, const char* what) const {
    TweenNode* n = node();
    // Nothing to add to, or nothing was made (e.g. a tween of an object already destroyed).
    if (!n || tween.id() == 0) return *this;
    TweenSystem& sys = n->system;
    auto fail = [&](const std::string& why) {
        sys.reportError(n->describe() + ": " + what + ": " + why);
        return *this;
    };
    if (!n->isSequence()) return fail("this is not a sequence");
    auto& seq = static_cast<SequenceNode&>(*n);
    // The clock is tested as well as started, because during a delay time has already passed
    // although the sequence has not started.
    if (seq.started || seq.clock > 0) return fail("the sequence already started; build it before it runs");
    if (seq.parent) return fail("the sequence is already inside another sequence; build it before adding it");
    // Ids are looked up per system, so a tween of another runtime cannot be handed over.
    if (tween.system() != &sys) return fail("the tween belongs to another runtime");
    TweenNode* child = tween.node();
    if (!child) return fail("tween " + std::to_string(tween.id()) + " has already ended");
    if (child == n) return fail("a sequence cannot contain itself");
    if (child->parent) return fail(child->describe() + " is already in a sequence");
    if (child->started || child->clock > 0) return fail(child->describe() + " is already running");
    if (child->infinite()) return fail(child->describe() + " loops forever, so nothing after it could ever play");
    // The start time of whatever follows depends on this child's length, which a speed-based tween
    // learns only when it starts.
    if (child->isSpeedBased()) return fail(child->describe() + " is speed-based, so its length is not known yet");
    if (place == Place::Insert && !validSeconds(at))
        return fail("the time " + seconds(at) + " must be a finite number of seconds >= 0");

    double when = 0;
    // On a new sequence, appendInterval(1) leaves a duration of 1, so an append starts at 1 and a
    // join after it starts at 1 too. Prepend first moves the existing items later by the child's
    // whole span and then takes time 0.
    switch (place) {
        case Place::Append: when = seq.duration; break;
        case Place::Join: when = seq.lastStart; break;
        case Place::Insert: when = at; break;
        case Place::Prepend: seq.shift(child->span()); break;
    }
    child->paused = false;  // the sequence's clock drives it from now on
    child->unscaled = false;
    // From here the child is owned by this local until place() takes it, so the system no longer
    // holds it as a tween of its own.
    auto owned = sys.release(*child);
    if (!owned) return fail(child->describe() + " is not free-standing");
    seq.place(when, std::move(owned));
    // Recorded for each kind of placement, so a join lines up with whatever was added last: after
    // an insert at 2 it also starts at 2.
    seq.lastStart = when;
    return *this;
}

SequenceHandle SequenceHandle::append(const TweenHandleBase& t) const { return add(Place::Append, 0, t, "append"); }
SequenceHandle SequenceHandle::join(const TweenHandleBase& t) const { return add(Place::Join, 0, t, "join"); }
SequenceHandle SequenceHandle::insert(float at, const TweenHandleBase& t) const {
    return add(Place::Insert, at, t, "insert");
}
SequenceHandle SequenceHandle::prepend(const TweenHandleBase& t) const { return add(Place::Prepend, 0, t, "prepend"); }

namespace {
// The sequence behind a handle when it may still be built; logs why not otherwise.
SequenceNode* buildable(TweenNode* n, const char* what) {
    // A dead handle is passed over without a message, as in the other gates. The checks below
    // match those add() makes on the sequence itself.
    if (!n) return nullptr;
    auto fail = [&](const char* why) -> SequenceNode* {
        n->system.reportError(n->describe() + ": " + what + ": " + why);
        return nullptr;
    };
    if (!n->isSequence()) return fail("this is not a sequence");
    if (n->started || n->clock > 0) return fail("the sequence already started; build it before it runs");
    if (n->parent) return fail("the sequence is already inside another sequence; build it before adding it");
    return static_cast<SequenceNode*>(n);
}
}  // namespace

SequenceHandle SequenceHandle::appendInterval(float s) const {
    SequenceNode* seq = buildable(node(), "appendInterval");
    if (!seq) return *this;
    if (!validSeconds(s)) {
        seq->system.reportError(seq->describe() + ": appendInterval(" + seconds(s) +
                                "): the interval must be a finite number of seconds >= 0");
        return *this;
    }
    // Taken before the duration grows. With a duration of 2, an interval of 0.5 sets lastStart to
    // 2 and the duration to 2.5, so a following join starts with the gap and a following append
    // after it.
    seq->lastStart = seq->duration;
    seq->duration += s;
    return *this;
}

SequenceHandle SequenceHandle::prependInterval(float s) const {
    SequenceNode* seq = buildable(node(), "prependInterval");
    if (!seq) return *this;
    if (!validSeconds(s)) {
        seq->system.reportError(seq->describe() + ": prependInterval(" + seconds(s) +
                                "): the interval must be a finite number of seconds >= 0");
        return *this;
    }
    // Existing items move later by s, which leaves the gap at the front. lastStart then points to
    // the gap, so a following join starts at 0.
    seq->shift(s);
    seq->lastStart = 0;
    return *this;
}

SequenceHandle SequenceHandle::appendCallback(std::function<void()> fn) const {
    SequenceNode* seq = buildable(node(), "appendCallback");
    if (!seq) return *this;
    // The callback sits at the current end and has no length of its own. A join after it starts at
    // the same moment.
    double at = seq->duration;
    seq->placeCallback(at, fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr);
    seq->lastStart = at;
    return *this;
}

SequenceHandle SequenceHandle::insertCallback(float at, std::function<void()> fn) const {
    SequenceNode* seq = buildable(node(), "insertCallback");
    if (!seq) return *this;
    if (!validSeconds(at)) {
        seq->system.reportError(seq->describe() + ": insertCallback(" + seconds(at) +
                                "): the time must be a finite number of seconds >= 0");
        return *this;
    }
    // The time is counted from the start of the sequence, not from the last item, and becomes the
    // start for a following join.
    seq->placeCallback(at, fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr);
    seq->lastStart = at;
    return *this;
}

}  // namespace fo

/*
 * Plays tweens and callbacks along one timeline, itself driven like a tween by a progress and a
 * loop index. The building calls let Adopt claim a tween, then file it under a start time in a
 * list kept in start order and stretch the duration to fit. During play, Apply finishes any passes
 * that were skipped and turns progress into a time, and DriveTo brings the items to that time.
 * Killing the sequence kills the tweens it holds.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr double kEpsilon = 1e-6;
}

namespace detail {

// A callback takes no time. A tween starting at 1 with a delay of 0.5 and a full duration of 2
// ends at 3.5.
double SequenceCore::Item::End() const {
    if (!tween) return start;
    return start + tween->delay + tween->FullDuration();
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    Item item;
    item.start = std::max(0.0, at);
    item.tween = std::move(tween);
    // Worked out before the item is moved into the list, which leaves its tween pointer empty.
    double end = item.End();
    // Kept in start order (stable), so time runs through the items in order.
    auto pos = std::upper_bound(items.begin(), items.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    items.insert(pos, std::move(item));
    duration = std::max(duration, end);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.start = std::max(0.0, at);
    item.callback = std::move(callback);
    auto pos = std::upper_bound(items.begin(), items.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    items.insert(pos, std::move(item));
    duration = std::max(duration, item.start);
}

void SequenceCore::Apply(float position, int loopIndex) {
    double now = static_cast<double>(position) * duration;
    if (!_begun) {
        _begun = true;
        _pass = 0;
        _time = 0;
    }
    if (loopIndex < _pass) {  // moved back by an outer sequence
        Rewind();
        _pass = loopIndex;
    }
    // One large step may skip whole passes. Each is driven to its end first, so that its callbacks
    // still fire and its tweens still finish.
    while (_pass < loopIndex) {
        // Yoyo passes with an odd index run from the end to the start, so they finish at time 0.
        bool backward = loopType == LoopType::Yoyo && _pass % 2 == 1;
        DriveTo(backward ? 0 : duration, false);
        // A callback run by DriveTo may have killed the sequence.
        if (!active) return;
        ++_pass;
        // Lets each callback fire again in the next pass.
        for (Item& i : items) i.fired = false;
        // A yoyo pass goes on from where the last one stopped; other loop types start over.
        if (loopType != LoopType::Yoyo) Rewind();
    }
    DriveTo(now, false);
}

void SequenceCore::DriveTo(double time, bool silent) {
    bool forward = time >= _time;
    auto visit = [&](Item& it) {
        if (!it.tween) {
            // Callbacks count as crossed in the direction of travel, with a small tolerance
            // because the time comes from a float progress and may fall just short.
            bool crossed = forward ? it.start <= time + kEpsilon : it.start >= time - kEpsilon;
            if (crossed && !it.fired) {
                it.fired = true;
                if (!silent && it.callback) it.callback();
            }
            return;
        }
        // A tween whose start lies ahead is left alone. One driven before is still visited when
        // time moves back past its start, so it returns to local time 0.
        bool reached = time >= it.start - kEpsilon || it.lastLocal >= 0;
        if (!reached) return;
        // A step past the end still completes the tween: for an item from 2 to 3, time 5 gives
        // local time 1.
        double local = std::clamp(time - it.start, 0.0, it.End() - it.start);
        // Items already at this local time, such as finished ones, are not driven again.
        if (local == it.lastLocal) return;
        it.lastLocal = local;
        it.tween->GotoLocal(local, silent);
    };
    // By index: a callback may add items.
    if (forward) {
        for (size_t i = 0; i < items.size() && active; ++i) visit(items[i]);
    } else {
        // Moving back visits the latest items first, so where two tweens share a value the earlier
        // one has the last word.
        for (size_t i = items.size(); i-- > 0 && active;) visit(items[i]);
    }
    _time = time;
}

// Silently returns the tweens to their start, last to first, so the earliest start value of a
// shared target remains. The callbacks' fired flags are left to Apply.
void SequenceCore::Rewind() {
    for (size_t i = items.size(); i-- > 0;) {
        Item& it = items[i];
        if (it.tween && it.lastLocal > 0) {
            it.tween->GotoLocal(0, true);
            it.lastLocal = 0;
        }
    }
    _time = 0;
}

void SequenceCore::OnKilled() {
    for (Item& it : items)
        if (it.tween) it.tween->KillNow();
}

}  // namespace detail

// Claims a tween for this sequence; the building calls leave the timeline unchanged when it
// returns false. A tween can be claimed once, before it starts, and a sequence cannot hold itself.
bool Sequence::Adopt(const Tween& tween) {
    if (!_core || !_core->active) return false;
    const auto& core = tween.Core();
    if (!core || !core->active || core->nested || core->started || core == _core) {
        Log::Warning("[Tweens] A tween that is running, nested or finished cannot be added to a sequence.");
        return false;
    }
    core->nested = true;
    if (core->loops < 0) core->loops = 1;  // an endless nested loop would never let the sequence end
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    double at = Seq()->duration;
    // Remembered for Join: appending A (2 s) and B (1 s), then joining C, puts A at 0 and both B
    // and C at 2.
    Seq()->lastAppendStart = at;
    Seq()->Add(at, tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    Seq()->Add(Seq()->lastAppendStart, tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!Adopt(tween)) return *this;
    Seq()->Add(atSeconds, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    // The delay counts too, so the existing items move far enough to begin only after the new
    // tween has ended.
    double length = tween.Core()->delay + tween.Core()->FullDuration();
    for (auto& item : Seq()->items) item.start += length;
    Seq()->duration += length;
    // Moved along with the items, so a later Join still lines up with the last appended tween.
    Seq()->lastAppendStart += length;
    Seq()->Add(0, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Stores no item: the gap arises because the next Append starts at the longer duration.
    // Negative lengths count as 0.
    if (_core && _core->active) Seq()->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!_core || !_core->active) return *this;
    double s = std::max(0.0f, seconds);
    for (auto& item : Seq()->items) item.start += s;
    Seq()->duration += s;
    Seq()->lastAppendStart += s;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Leaves lastAppendStart alone, so a Join after this still goes beside the last appended
    // tween.
    if (_core && _core->active) Seq()->AddCallback(Seq()->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    // A time past the end lengthens the sequence, and a negative one is raised to 0.
    if (_core && _core->active) Seq()->AddCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace platform

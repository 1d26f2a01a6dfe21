#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

namespace detail {
// A timeline of nested tweens and callbacks. Its own ease is always linear.
class SequenceCore : public TweenCore {
public:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        double lastLocal = -1;  // the local time last shown; -1 before the first time
        bool fired = false;     // the callback ran in the current pass
        double End() const;
    };
    std::vector<Item> items;
    double lastAppendStart = 0;  // where Join places its tween

    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);

protected:
    void Apply(float position, int loopIndex) override;
    void OnKilled() override;

private:
    void DriveTo(double time, bool silent);
    void Rewind();
    bool _begun = false;
    int _pass = 0;
    double _time = 0;
};
}  // namespace detail

// Tweens placed on a timeline: appended one after another, joined to the last appended one, or inserted at
// a time; with intervals and callbacks. Nested tweens are driven by the sequence only (their own loops
// play inside it; endless loops count as one).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core) {}

    Sequence& Append(const Tween& tween);
    // Starts with the last appended tween.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    detail::SequenceCore* Seq() const { return static_cast<detail::SequenceCore*>(_core.get()); }
    bool Adopt(const Tween& tween);
};

}  // namespace platform

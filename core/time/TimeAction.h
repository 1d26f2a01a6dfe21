#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Brackenfold::TimeManager {

// An action the clock runs later. Copies share one identity, so the action that was scheduled is the one
// a caller can find again (RemoveActiveTask); two actions made from equal code are still two actions.
// Safe to copy across threads.
class TimeAction {
public:
    TimeAction() = default;
    template <typename F>
        requires std::is_invocable_v<F&> && (!std::is_same_v<std::decay_t<F>, TimeAction>)
    TimeAction(F&& fn) {
        std::function<void()> f(std::forward<F>(fn));
        if (f) _fn = std::make_shared<const std::function<void()>>(std::move(f));
    }

    void operator()() const { (*_fn)(); }
    explicit operator bool() const { return _fn != nullptr; }
    bool operator==(const TimeAction& other) const { return _fn == other._fn; }

    struct Hash {
        size_t operator()(const TimeAction& a) const { return std::hash<const void*>{}(a._fn.get()); }
    };

private:
    std::shared_ptr<const std::function<void()>> _fn;
};

}  // namespace Brackenfold::TimeManager

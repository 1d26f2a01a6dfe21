#pragma once
#include <cstddef>
#include <functional>

namespace platform {

// The main-thread dispatcher: any thread posts work, the frame loop drains it on the main thread in
// posting order.
class MainThread {
public:
    static void Post(std::function<void()> action);
    // Runs everything posted so far (work posted while draining waits for the next drain). Exceptions
    // are logged. Returns how many actions ran.
    static size_t Drain();
    static size_t PendingCount();
    static void Clear();

    // The thread that drains; set by the frame loop's owner.
    static void SetCurrentAsMain();
    static bool IsMainThread();
};

}  // namespace platform

#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::sdk {

// Which thread a remote service calls its callbacks on. Callbacks that arrive on a worker thread must be
// handed to the main thread (platform::MainThread::Post) before they touch game state.
enum class CallbackThread { Main, Worker };

// The callbacks the service stand-ins owe the game, delivered the way the real services deliver them.
// A stand-in enqueues each answer or notification with its thread and an optional delay (in unscaled
// engine seconds); every frame delivers the ones that are due (a frame hook installed in every world),
// and tests may deliver them at once. Main-thread callbacks run inline on the delivering (main) thread;
// worker-thread callbacks run on a separate thread, and the delivery waits until they have returned, so
// a test sees their posts in MainThread's queue right after delivering.
class Callbacks {
public:
    struct Pending {
        std::string name;  // "Service.Callback", e.g. "AdsMediation.InitSucceeded"
        CallbackThread thread = CallbackThread::Main;
        double dueTime = 0;
    };

    static void Enqueue(std::string name, CallbackThread thread, std::function<void()> callback, double delaySeconds = 0);
    // Delivers, in enqueue order, every callback whose time has come. Callbacks enqueued while delivering
    // wait for the next delivery. Returns how many ran.
    static size_t DeliverDue();
    // Delivers every pending callback, delays ignored, including those enqueued while delivering.
    static size_t DeliverAll();
    static std::vector<Pending> PendingCallbacks();
    static size_t PendingCount();
    // Drops everything pending (every new world starts empty).
    static void Clear();

    // Runs `fn` on a fresh worker thread and waits for it: the way tests make anything arrive from
    // another thread.
    static void RunOnWorkerThread(const std::function<void()>& fn);
};

}  // namespace platform::sdk

#pragma once
#include <cstdint>
#include <functional>

namespace nookhaven {

// Paces real-time frames on a fixed timeline: frame n is due at start + n * step, so a frame that wakes
// or finishes late does not push the later ones back. A frame more than a whole step behind its time
// starts the timeline again from now instead of running the missed frames back to back. A change of step
// starts a new timeline from the last frame's due time. The clock and the sleep are injected, so tests
// see every wait without sleeping.
class FramePacer {
public:
    struct Clock {
        std::function<double()> now;                    // seconds of a monotonic clock
        std::function<void(double until)> sleepUntil;   // returns once now() has reached `until`
    };
    // The process's steady clock and a real sleep.
    static Clock Steady();

    explicit FramePacer(Clock clock);
    // Waits until the next frame at this step is due; returns the real seconds since the previous frame
    // (the first frame: since the pacer was made).
    double WaitForFrame(double step);

private:
    Clock _clock;
    double _origin = 0;    // start of the current timeline
    double _step = 0;      // its step
    int64_t _frames = 0;   // frames run on it
    double _lastFrame = 0; // when the previous frame began
};

// The real-time frame loop: while `keepGoing()`, waits for each frame at the application's target frame
// rate (at `platformStep` while none is set) and runs `frame` with the real seconds it covers.
void RunRealtime(FramePacer& pacer, double platformStep, const std::function<bool()>& keepGoing,
                 const std::function<void(double delta)>& frame);

}  // namespace nookhaven

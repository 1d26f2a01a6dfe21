/*
 * Due times come from a timeline's origin and a count of its frames, so late wakes do not add up;
 * RunRealtime asks for the step before each wait, and WaitForFrame folds a changed one into the
 * origin.
 */
#include "app/FramePacer.h"

#include <chrono>
#include <thread>

#include "platform/engine/Application.h"

namespace nookhaven {

FramePacer::Clock FramePacer::Steady() {
    using Seconds = std::chrono::duration<double>;
    return {[] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); },
            [](double until) {
                std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(until))));
            }};
}

FramePacer::FramePacer(Clock clock) : _clock(std::move(clock)) { _origin = _lastFrame = _clock.now(); }

double FramePacer::WaitForFrame(double step) {
    if (step != _step) {
        // Uses the old step and count before both are replaced: two frames at 0.02 s move the
        // origin on by 0.04 s, so at 0.025 s the next is due at 0.065 s.
        _origin += static_cast<double>(_frames) * _step;
        _frames = 0;
        _step = step;
    }
    const double due = _origin + static_cast<double>(_frames + 1) * _step;
    double now = _clock.now();
    if (now < due) {
        _clock.sleepUntil(due);
        // Read again because a sleep may wake late, which the returned delta must include.
        now = _clock.now();
        ++_frames;
    } else if (now - due > _step) {
        _origin = now;  // far behind: this frame runs now and the timeline starts again from it
        _frames = 0;
    } else {
        ++_frames;  // a little late: runs now, the next one keeps its time
    }
    const double delta = now - _lastFrame;
    _lastFrame = now;
    return delta;
}

void RunRealtime(FramePacer& pacer, double platformStep, const std::function<bool()>& keepGoing,
                 const std::function<void(double delta)>& frame) {
    while (keepGoing()) frame(pacer.WaitForFrame(platform::Application::TargetFrameSeconds(platformStep)));
}

}  // namespace nookhaven

#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Application.h"
#include "platform/testing/World.h"

using namespace platform;
using nookhaven::FramePacer;

namespace {
// A clock that moves only when the loop sleeps or a frame works; it keeps every wait asked for.
struct FakeTime {
    double now = 100;
    double oversleep = 0;  // how late each sleep wakes
    std::vector<double> waits, dueTimes;
    FramePacer::Clock Clock() {
        return {[this] { return now; },
                [this](double until) {
                    waits.push_back(until - now);
                    dueTimes.push_back(until - 100);
                    now = until + oversleep;
                }};
    }
};

// Runs `frames` frames through the app's real-time loop, each working `work` seconds.
std::vector<double> RunFrames(FakeTime& time, FramePacer& pacer, int frames, double work, double platformStep = 0.02) {
    std::vector<double> deltas;
    nookhaven::RunRealtime(pacer, platformStep, [&] { return static_cast<int>(deltas.size()) < frames; },
                           [&](double delta) {
                               deltas.push_back(delta);
                               time.now += work;
                           });
    return deltas;
}
}  // namespace

TEST(FramePacerTest, AtATargetOf60TheLoopWaitsASixtiethLessTheFramesWork) {
    testkit::World world;
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    FakeTime time;
    FramePacer pacer(time.Clock());
    std::vector<double> deltas = RunFrames(time, pacer, 5, 0.004);
    ASSERT_EQ(time.waits.size(), 5u);
    EXPECT_NEAR(time.waits[0], 1.0 / 60, 1e-9);
    for (size_t i = 1; i < time.waits.size(); ++i) EXPECT_NEAR(time.waits[i], 1.0 / 60 - 0.004, 1e-9) << "frame " << i;
    for (double d : deltas) EXPECT_NEAR(d, 1.0 / 60, 1e-9);
}

TEST(FramePacerTest, LateWakesKeepTheTimelineAndAFarLateFrameStartsItAgain) {
    testkit::World world;
    Application::SetTargetFrameRate(60);
    FakeTime time;
    time.oversleep = 0.003;  // every sleep wakes 3 ms late, as real sleeps do
    FramePacer pacer(time.Clock());
    RunFrames(time, pacer, 60, 0.001);
    // Each frame is due at its place on the timeline: 60 frames take one second, not 60 late wakes more.
    ASSERT_EQ(time.dueTimes.size(), 60u);
    for (size_t i = 0; i < time.dueTimes.size(); ++i) EXPECT_NEAR(time.dueTimes[i], (i + 1) / 60.0, 1e-9) << "frame " << i;

    // A frame that works far longer than a step: the next runs at once, and the timeline starts from it
    // instead of running the missed frames back to back.
    time.oversleep = 0;
    time.waits.clear();
    RunFrames(time, pacer, 1, 0.1);
    const double longFrameEnd = time.now;
    std::vector<double> deltas = RunFrames(time, pacer, 3, 0);
    ASSERT_EQ(time.waits.size(), 3u) << "the long frame and the two after the one that ran at once";
    EXPECT_NEAR(deltas[0], 0.1, 0.02) << "ran at once";
    EXPECT_NEAR(time.waits[1], 1.0 / 60, 1e-9);
    EXPECT_NEAR(time.waits[2], 1.0 / 60, 1e-9);
    EXPECT_NEAR(time.now, longFrameEnd + 2.0 / 60, 1e-9);
}

TEST(FramePacerTest, WithoutATargetFramesKeepThePlatformStep) {
    testkit::World world;
    for (int target : {-1, 0}) {
        Application::SetTargetFrameRate(target);
        FakeTime time;
        FramePacer pacer(time.Clock());
        RunFrames(time, pacer, 3, 0.005, 0.02);
        ASSERT_EQ(time.waits.size(), 3u);
        EXPECT_NEAR(time.waits[2], 0.015, 1e-9) << "target " << target;
    }
    // A target set during the run paces the frames after it from the last frame's time.
    FakeTime time;
    FramePacer pacer(time.Clock());
    Application::SetTargetFrameRate(-1);
    RunFrames(time, pacer, 2, 0, 0.02);
    Application::SetTargetFrameRate(40);
    RunFrames(time, pacer, 2, 0, 0.02);
    EXPECT_NEAR(time.dueTimes.back(), 0.04 + 2 * 0.025, 1e-9);
    Application::SetTargetFrameRate(30);
    RunFrames(time, pacer, 1, 0, 0.02);
    EXPECT_NEAR(time.dueTimes.back(), 0.09 + 1.0 / 30, 1e-9);
    // A new world goes back to the platform's pace.
    Engine::Reset();
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

// Ten seconds at a target of 60 with real sleeps' late wakes and some work each frame: 600 frames, within 2 %.
TEST(FramePacerTest, HoldsSixtyFramesASecondOverTenSeconds) {
    testkit::World world;
    Application::SetTargetFrameRate(60);
    FakeTime time;
    time.oversleep = 0.004;
    FramePacer pacer(time.Clock());
    const double start = time.now;
    int frames = 0;
    nookhaven::RunRealtime(pacer, 0.02, [&] { return time.now - start < 10; }, [&](double) {
        ++frames;
        time.now += 0.005;
    });
    EXPECT_NEAR(frames, 600, 600 * 0.02);
}

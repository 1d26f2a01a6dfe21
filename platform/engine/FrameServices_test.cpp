/*
 * Checks the order in which the frame runs its services and hooks. The first test compares the
 * installed table as text; the others add hooks to the engine of a fresh test world, step it, and
 * compare what the hooks wrote to a local list.
 */
#include "platform/engine/FrameServices.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

// The platform's frame table as written in platform/Install.cpp: this binary installs the platform only.
TEST(FrameServicesTest, PlatformServicesRunInTheWrittenOrder) {
    // The whole vector is compared, so an added service fails this until its line stands at its
    // sorted place.
    EXPECT_EQ(FrameServices::Describe(), (std::vector<std::string>{
                                             "Input 10 input",
                                             "SceneLoads 5 application",
                                             "SceneLoads 10 addressables",
                                             "FixedStep 10 physics bodies",
                                             "AfterFixedStep 10 physics triggers",
                                             "BeforeUpdate 10 sdk callbacks",
                                             "AfterUpdate 10 animators",
                                             "AfterUpdate 20 particles",
                                             "AfterUpdate 30 tweens",
                                             "AfterLateUpdate 10 cameras",
                                             "AfterLateUpdate 20 audio",
                                         }));
}

TEST(FrameServicesTest, WorldHooksRunByPhaseThenOrder) {
    testkit::World world;
    std::vector<std::string> ran;
    Engine& e = world.engine();
    e.AddPhaseHook(FramePhase::AfterUpdate, [&] { ran.push_back("late-added first"); }, 5);
    e.AddPhaseHook(FramePhase::EndOfFrame, [&] { ran.push_back("end"); });
    // Added after the EndOfFrame hook yet expected first: the phase decides, not the order of
    // adding.
    e.AddPhaseHook(FramePhase::Input, [&] { ran.push_back("input"); });
    int id = e.AddPhaseHook(FramePhase::AfterUpdate, [&] { ran.push_back("removed"); });
    e.AddPhaseHook(FramePhase::AfterUpdate, [&] { ran.push_back("after tweens"); });
    e.RemovePhaseHook(id);
    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "late-added first", "after tweens", "end"}));
}

// Hooks change the list while it runs: one removes itself and a later one, another adds a hook, and a hook
// that is done goes away by itself.
TEST(FrameServicesTest, HooksAddedAndRemovedWhileTheyRun) {
    testkit::World world;
    std::vector<std::string> ran;
    Engine& e = world.engine();
    int later = 0, self = 0;
    // Both ids are captured by reference, since they are assigned only after the AddPhaseHook
    // calls return.
    self = e.AddPhaseHook(FramePhase::AfterUpdate, [&] {
        ran.push_back("once");
        e.RemovePhaseHook(self);
        e.RemovePhaseHook(later);
    });
    e.AddPhaseHook(FramePhase::AfterUpdate, [&] {
        ran.push_back("adder");
        // In the first step the list holds "once" and "adder" here, size 2, so a hook is added. In
        // the second it holds five entries and no more are added. Order 1 puts the new hook ahead
        // of this one from the second step on.
        if (ran.size() < 3) e.AddPhaseHook(FramePhase::AfterUpdate, [&] { ran.push_back("added"); }, 1);
    });
    later = e.AddPhaseHook(FramePhase::AfterUpdate, [&] { ran.push_back("removed before it ran"); });
    int countdown = 2;
    // Countdown goes from 2 to 1 in the first step and to 0 in the second, so the third has no
    // "until done".
    e.AddPhaseHookUntilDone(FramePhase::EndOfFrame, [&] {
        ran.push_back("until done");
        return --countdown == 0;
    });
    world.Step();
    world.Step();
    world.Step();
    // Three entries from the first step, three from the second, two from the third.
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "adder", "until done", "added", "adder", "until done", "added", "adder"}));
}

}  // namespace
}  // namespace platform

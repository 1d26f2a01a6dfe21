#include "platform/render2d/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"

using namespace platform;

TEST(ParticleSystemTest, PlayEmitsOverTimeAndAOneShotFinishes) {
    testkit::World world;
    GameObject* g = GameObject::Create("Sparks");
    g->SetActive(false);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->SetLoop(false);
    ps->SetDuration(1);
    ps->SetRateOverTime(10);
    ps->SetStartLifetime(0.5f);
    ps->SetBursts({{0, 3}});
    g->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3);
    world.Step(4, 0.25);
    EXPECT_EQ(ps->emittedCount(), 13);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // its last particles still live
    world.Step(2, 0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, StopEmitAndChildren) {
    testkit::World world;
    GameObject* root = GameObject::Create("Root");
    auto* ps = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Child", root->transform())->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(child->isStopped());
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_FALSE(ps->isPlaying());
    ps->SetMaxParticles(5);
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    world.Step(2, 0.25);  // rate 10 over 0.5 s
    EXPECT_EQ(child->emittedCount(), 5);
    ps->Pause();
    world.Step(3, 0.25);
    EXPECT_EQ(child->emittedCount(), 5);
    EXPECT_TRUE(child->isPaused());
    ps->Stop(false);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(child->isPaused());
}

// The frame walks only systems with something to do: each way back to it (played while disabled, resumed
// from a pause, particles emitted while stopped) makes frames move the system again, and a system
// destroyed while it moves leaves the walk.
TEST(ParticleSystemTest, FramesMoveEverySystemThatComesBackToLife) {
    testkit::World world;
    auto make = [](const char* name) {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetRateOverTime(4);
        ps->SetStartLifetime(1.1f);
        return ps;
    };
    ParticleSystem* hidden = make("Hidden");
    hidden->gameObject()->SetActive(false);
    hidden->playOnAwake = false;
    hidden->Play();
    ParticleSystem* paused = make("Paused");
    paused->Play();
    paused->Pause();
    world.Step(4, 0.25);
    EXPECT_EQ(hidden->emittedCount(), 0);  // disabled: the frames leave it alone
    EXPECT_EQ(paused->emittedCount(), 0);
    hidden->gameObject()->SetActive(true);
    paused->Play();  // resumes
    ParticleSystem* emitted = make("Emitted");
    emitted->Emit(3);
    ParticleSystem* doomed = make("Doomed");
    doomed->Play();
    world.Step(1, 0.25);
    Object::DestroyImmediate(doomed->gameObject());
    world.Step(3, 0.25);
    EXPECT_EQ(hidden->emittedCount(), 4);
    EXPECT_EQ(paused->emittedCount(), 4);
    EXPECT_EQ(emitted->particleCount(), 3);
    world.Step(1, 0.25);  // the emitted particles' lifetime runs out
    EXPECT_EQ(emitted->particleCount(), 0);
    EXPECT_TRUE(emitted->isStopped());
    EXPECT_EQ(hidden->emittedCount(), 5);
}

// Particles die by their own lifetimes: a shorter lifetime set while older particles live lets the new
// ones go first, and a system that plays on for long keeps a steady count as its oldest go.
TEST(ParticleSystemTest, ParticlesLiveTheirLifetimesInAnyOrderAndOverLongPlays) {
    testkit::World world;
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->SetStartLifetime(1);
    ps->Emit(3);
    ps->SetStartLifetime(0.25f);
    ps->Emit(2);
    world.Step(1, 0.25);
    EXPECT_EQ(ps->particleCount(), 3);  // the two short-lived ones are gone
    world.Step(3, 0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->SetStartLifetime(1);
    ps->SetRateOverTime(100);
    ps->Play();
    world.Step(4, 0.25);
    const int steady = ps->particleCount();
    EXPECT_EQ(steady, 100);
    for (int second = 0; second < 30; ++second) {
        world.Step(4, 0.25);
        ASSERT_EQ(ps->particleCount(), steady) << "after " << second + 2 << " s";
    }
    ps->Stop();
    world.Step(4, 0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

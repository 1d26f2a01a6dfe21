#include "platform/render2d/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"

using namespace platform;

TEST(ParticleSystemTest, PlayEmitsOverTimeAndAOneShotFinishes) {
    testkit::World world;
    GameObject* g = GameObject::Create("Sparks");
    g->SetActive(false);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->rateOverTime = 10;
    ps->startLifetime = 0.5f;
    ps->bursts = {{0, 3}};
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
    ps->maxParticles = 5;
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

/*
 * Checks frame stepping, timed playback by a SequenceRunner and reskinning, all on one guest
 * object. The fixture wires a sequence to a sprite renderer through a SequenceSpriteRenderer and
 * writes each event to a shared log, so a test can compare the exact order of events. Frames
 * rebuilds the list, Steps records the index after each step, and Runner adds a player with half a
 * second per frame. Sprites are told apart by name.
 */
#include "shell/view/SpriteSequence.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"
#include "shell/view/SequenceRunner.h"
#include "shell/view/SpriteReskin.h"

using namespace platform;

namespace {

struct SpriteSequenceTest : ::testing::Test {
    // Declared first, so the world exists before the initializers below create objects in it.
    testkit::World world;
    GameObject* guest = GameObject::Create("Guest");
    SpriteRenderer* body = guest->AddComponent<SpriteRenderer>();
    SequenceSpriteRenderer* target = guest->AddComponent<SequenceSpriteRenderer>();
    SpriteSequence* sequence = guest->AddComponent<SpriteSequence>();
    std::vector<std::string> log;

    SpriteSequenceTest() {
        target->_renderers = {body};
        sequence->_targetRenderer = target;
        sequence->_sequenceUpdated.AddListener([this] { log.push_back("updated"); });
        sequence->_sequenceCompleted.AddListener([this] { log.push_back("completed"); });
        sequence->_sequenceRepeated.AddListener([this] { log.push_back("repeated"); });
        sequence->_sequenceDirectionChanged.AddListener([this] { log.push_back("turned"); });
    }
    static Sprite* Named(const std::string& name) {
        Sprite* s = Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f});
        s->SetName(name);
        return s;
    }
    // Replaces the list and rewinds without showing anything, so the body keeps its old sprite
    // until the next step. The direction of a Yoyo sequence is not reset.
    void Frames(int n, SpriteSequence::LoopType type) {
        sequence->_sprites.clear();
        for (int i = 0; i < n; ++i) sequence->_sprites.emplace_back(Named("walk_" + std::to_string(i)));
        sequence->_loopType = type;
        sequence->SetCurrentFrameWithoutUpdate(0);
    }
    std::vector<int> Steps(int count) {
        std::vector<int> frames;
        for (int i = 0; i < count; ++i) {
            sequence->NextSprite();
            frames.push_back(sequence->CurrentFrame());
        }
        return frames;
    }
    // Shares the fixture's log, so runner events and sequence events appear in one order.
    SequenceRunner* Runner(SequenceRunner::PlayMode mode, SequenceRunner::ResetOnCompleteMode reset) {
        auto* r = guest->AddComponent<SequenceRunner>();
        r->_sequence = sequence;
        r->_updateRateInSeconds = 0.5f;
        r->_playMode = mode;
        r->_resetOnComplete = reset;
        r->SequenceStarted.AddListener([this] { log.push_back("started"); });
        r->SequencePaused.AddListener([this] { log.push_back("paused"); });
        r->SequenceUnpaused.AddListener([this] { log.push_back("unpaused"); });
        r->SequenceStopped.AddListener([this] { log.push_back("stopped"); });
        return r;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(SpriteSequenceTest, LoopTypesStepWithTheirEvents) {
    Frames(3, SpriteSequence::LoopType::None);
    // The third step finds the sequence at its last frame: the index stays 2 and the log gains
    // nothing.
    EXPECT_EQ(Steps(3), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(log, (Strings{"updated", "updated", "completed"}));
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_EQ(body->sprite()->Name(), "walk_2");

    log.clear();
    Frames(3, SpriteSequence::LoopType::Repeat);
    EXPECT_FALSE(sequence->IsCompleted());
    EXPECT_EQ(Steps(3), (std::vector<int>{1, 2, 0}));
    // The third step goes from 2 back to 0 and logs two events, repeated before updated.
    EXPECT_EQ(log, (Strings{"updated", "updated", "repeated", "updated"}));
    EXPECT_EQ(body->sprite()->Name(), "walk_0");

    log.clear();
    // The None and Repeat runs above leave the direction untouched, so this Yoyo run still counts
    // as fresh.
    Frames(3, SpriteSequence::LoopType::Yoyo);
    EXPECT_EQ(Steps(6), (std::vector<int>{1, 2, 1, 0, 1, 2}));  // a fresh sequence turns on its first step
    // Six steps hold three turns: at the start, at frame 2 and again at frame 0. Yoyo steps fire
    // no updated event.
    EXPECT_EQ(log, (Strings{"turned", "turned", "turned"}));
}

TEST_F(SpriteSequenceTest, OneFrameOrNoneStepsInPlace) {
    for (auto type : {SpriteSequence::LoopType::None, SpriteSequence::LoopType::Repeat, SpriteSequence::LoopType::Yoyo}) {
        for (int n : {0, 1}) {
            Frames(n, type);
            // Cleared so that a sprite found afterwards must come from the steps.
            body->SetSprite(nullptr);
            Steps(3);
            EXPECT_EQ(sequence->CurrentFrame(), 0) << static_cast<int>(type) << " with " << n;
            // A step ends by showing the current frame even when the index did not move, so one
            // frame is enough to fill the renderer.
            EXPECT_EQ(body->sprite() != nullptr, n == 1);
            EXPECT_EQ(sequence->IsCompleted(), type == SpriteSequence::LoopType::None);
        }
    }
    // The index is stored as given, with no clamping, although the list has one frame.
    sequence->SetCurrentFrame(5);  // no such frame: nothing shown
    EXPECT_EQ(sequence->CurrentFrame(), 5);
}

TEST_F(SpriteSequenceTest, ARunnerPlaysOnceThenAppliesItsResetMode) {
    Frames(3, SpriteSequence::LoopType::None);
    SequenceRunner* r = Runner(SequenceRunner::PlayMode::WaitFirst, SequenceRunner::ResetOnCompleteMode::ResetAndUpdate);
    r->RunSequence();
    EXPECT_EQ(r->State(), SequenceRunner::PlayState::Playing);
    // WaitFirst leaves frame 0 standing for a full interval before the first step.
    EXPECT_EQ(sequence->CurrentFrame(), 0);
    // Just over one interval, so the step at 0.5 s has surely run; the later waits keep the same
    // small margin.
    world.StepSeconds(0.51);
    EXPECT_EQ(sequence->CurrentFrame(), 1);
    world.StepSeconds(0.5);
    EXPECT_EQ(sequence->CurrentFrame(), 2);
    EXPECT_EQ(log.back(), "completed");
    world.StepSeconds(0.55);  // one more interval, then the reset
    EXPECT_EQ(r->State(), SequenceRunner::PlayState::Stopped);
    EXPECT_EQ(sequence->CurrentFrame(), 0);
    EXPECT_EQ(body->sprite()->Name(), "walk_0");
    // The reset to frame 0 adds no updated entry, because setting a frame fires no sequence event.
    EXPECT_EQ(log, (Strings{"started", "updated", "updated", "completed", "stopped"}));
    r->StopSequence();  // already stopped: nothing
    // Five entries as before: the second stop logged nothing.
    EXPECT_EQ(log.size(), 5u);

    // A single frame is complete at once: one interval, then the reset without showing frame 0.
    log.clear();
    Frames(1, SpriteSequence::LoopType::None);
    // A marker sprite: any step or shown frame would replace it with walk_0, so finding it at the
    // end proves that neither happened, even with ChangeFirst.
    body->SetSprite(Named("other"));
    r->_resetOnComplete = SequenceRunner::ResetOnCompleteMode::ResetWithoutUpdate;
    r->_playMode = SequenceRunner::PlayMode::ChangeFirst;
    r->RunSequence();
    // Still inside the single interval of 0.5 s, so only the start is logged; the next 0.1 s
    // passes its end.
    world.StepSeconds(0.45);
    EXPECT_EQ(log, (Strings{"started"}));
    world.StepSeconds(0.1);
    EXPECT_EQ(log, (Strings{"started", "stopped"}));
    EXPECT_EQ(r->State(), SequenceRunner::PlayState::Playing);
    EXPECT_EQ(body->sprite()->Name(), "other");
}

TEST_F(SpriteSequenceTest, PauseResumeAndStop) {
    Frames(6, SpriteSequence::LoopType::Repeat);
    SequenceRunner* r = Runner(SequenceRunner::PlayMode::ChangeFirst, SequenceRunner::ResetOnCompleteMode::None);
    r->RunSequence();
    EXPECT_EQ(sequence->CurrentFrame(), 1);  // steps first
    world.StepSeconds(1.01);
    // Two intervals fit into 1.01 s: frame 1 becomes 2 and then 3.
    EXPECT_EQ(sequence->CurrentFrame(), 3);
    r->PauseSequence();
    // Long enough for four steps if the pause did not hold.
    world.StepSeconds(2);
    EXPECT_EQ(sequence->CurrentFrame(), 3);
    EXPECT_EQ(r->State(), SequenceRunner::PlayState::Paused);
    r->RunSequence();
    // Resuming under ChangeFirst steps at once, as a first run does.
    EXPECT_EQ(sequence->CurrentFrame(), 4);  // continues from frame 3
    r->StopSequence();
    // An explicit stop rewinds to frame 0 even though the reset mode is None.
    EXPECT_EQ(sequence->CurrentFrame(), 0);
    world.StepSeconds(1);
    EXPECT_EQ(sequence->CurrentFrame(), 0);
    // Four updated entries match frames 1, 2, 3 and 4; the rewind adds none, and unpaused takes
    // the place of a second started.
    EXPECT_EQ(log, (Strings{"started", "updated", "updated", "updated", "paused", "unpaused", "updated", "stopped"}));

    // Running on enable steps without a state change, so stopping leaves it running.
    guest->SetActive(false);
    // Set while the object is off, so that switching it on runs the enable step with these flags.
    r->_runOnEnable = true;
    r->_startAtRandomFrame = true;
    guest->SetActive(true);
    const int start = sequence->CurrentFrame();
    // The start is random, so only its range can be checked.
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 6);
    EXPECT_EQ(r->State(), SequenceRunner::PlayState::Stopped);
    r->StopSequence();
    world.StepSeconds(0.51);
    // One step in a ring of six frames cannot land on the frame it left.
    EXPECT_NE(sequence->CurrentFrame(), start);
}

TEST_F(SpriteSequenceTest, ReskinSwapsSpritesByName) {
    Frames(3, SpriteSequence::LoopType::None);
    GameObject* hat = GameObject::Create("Hat");
    auto* hatRenderer = hat->AddComponent<SpriteRenderer>();
    hatRenderer->SetSprite(Named("hat"));
    GameObject* bare = GameObject::Create("Bare");
    // This renderer has no sprite, which covers the case that SetSkin must skip.
    auto* bareRenderer = bare->AddComponent<SpriteRenderer>();
    Sprite* winterWalk = Named("winter_walk_1");
    Sprite* winterHat = Named("winter_hat");

    auto* skin = guest->AddComponent<SpriteReskin>();
    skin->_sequences = {sequence};
    skin->_spriteRenderers = {hatRenderer, bareRenderer};
    // The list holds a plain match, a duplicate name whose second entry must lose, an entry that
    // clears its sprite, and a name that nothing uses.
    skin->_overrides = {{"walk_1", winterWalk}, {"hat", winterHat}, {"hat", nullptr}, {"walk_2", nullptr}, {"nothing", winterHat}};
    skin->SetSkin();
    EXPECT_EQ(sequence->Sprites()[0]->Name(), "walk_0");  // no entry: stays
    EXPECT_EQ(sequence->Sprites()[1].Get(), winterWalk);
    EXPECT_EQ(sequence->Sprites()[2].Get(), nullptr);  // an entry without an override clears it
    EXPECT_EQ(hatRenderer->sprite(), winterHat);       // the first matching entry wins
    EXPECT_EQ(bareRenderer->sprite(), nullptr);

    // Starts from one known name to show that existing entries are kept and not doubled.
    skin->_overrides = {{"winter_hat", nullptr}};
    skin->GetBaseNames();
    std::vector<std::string> names;
    for (auto& o : skin->_overrides) names.push_back(o.Name);
    // Sequence frames come before renderers. The names are those of the swapped sprites, the
    // cleared third frame adds none, and winter_hat is already listed.
    EXPECT_EQ(names, (Strings{"winter_hat", "walk_0", "winter_walk_1"}));
}

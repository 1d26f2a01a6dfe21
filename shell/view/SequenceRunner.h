#pragma once
#include "platform/engine/SceneEvent.h"
#include "shell/view/SpriteSequence.h"

// Steps a sprite sequence at a fixed rate of scaled time in a routine that can be started, paused and
// stopped.
class SequenceRunner : public platform::Behaviour {
public:
    enum class PlayMode { WaitFirst = 0, ChangeFirst = 1 };
    enum class ResetOnCompleteMode { None = 0, ResetWithoutUpdate = 1, ResetAndUpdate = 2 };
    enum class PlayState { Stopped = 0, Playing = 1, Paused = 2 };

    platform::Ref<SpriteSequence> _sequence;
    float _updateRateInSeconds = 0.1f;
    bool _startAtRandomFrame = false;
    bool _runOnEnable = false;
    PlayMode _playMode = PlayMode::WaitFirst;
    ResetOnCompleteMode _resetOnComplete = ResetOnCompleteMode::None;
    platform::SceneEvent<> SequenceStarted;
    platform::SceneEvent<> SequencePaused;
    platform::SceneEvent<> SequenceUnpaused;
    platform::SceneEvent<> SequenceStopped;

    PlayState State() const { return _currentState; }

    // Plays from the current frame (a start at frame 0, else a resume).
    void RunSequence();
    void PauseSequence();
    // Back to the first frame; nothing when already stopped.
    void StopSequence();

    // A random frame first and stepping straight away, as configured (the state is left as it is).
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Restart();
    platform::Routine Step();

    PlayState _currentState = PlayState::Stopped;
    platform::Coroutine _routine;
};

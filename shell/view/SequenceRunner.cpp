/*
 * Advances a sprite sequence frame by frame in a routine and tells listeners when it starts,
 * pauses, resumes or stops. Starting goes through one restart step that ends the old routine
 * first, so two never advance the same sequence for one runner. The current frame lives in the
 * sequence itself, which is why a pause has no position to store.
 */
#include "shell/view/SequenceRunner.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT(SequenceRunner);
namespace {
void RegisterRunnerMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("SequenceRunner", "RunSequence", &SequenceRunner::RunSequence);
    R::RegisterMethod("SequenceRunner", "PauseSequence", &SequenceRunner::PauseSequence);
    R::RegisterMethod("SequenceRunner", "StopSequence", &SequenceRunner::StopSequence);
}
}  // namespace
NH_STATIC_INIT(RegisterRunnerMethods);

void SequenceRunner::OnEnable() {
    if (_startAtRandomFrame && _sequence) _sequence->SetCurrentFrame(platform::Random::Range(0, _sequence->GetFramesCount()));
    if (_runOnEnable) Restart();
}

void SequenceRunner::Restart() {
    if (_routine.Valid()) StopCoroutine(_routine);
    _routine = StartCoroutine(Step());
}

void SequenceRunner::RunSequence() {
    _currentState = PlayState::Playing;
    // The frame, not the earlier state, decides: frame 3 counts as a resume, while a pause on
    // frame 0 is followed by a start.
    if (_sequence && _sequence->CurrentFrame() != 0) SequenceUnpaused.Invoke();
    else SequenceStarted.Invoke();
    Restart();
}

void SequenceRunner::PauseSequence() {
    _currentState = PlayState::Paused;
    SequencePaused.Invoke();
    if (_routine.Valid()) StopCoroutine(_routine);
}

void SequenceRunner::StopSequence() {
    if (_currentState == PlayState::Stopped) return;
    _currentState = PlayState::Stopped;
    if (_routine.Valid()) StopCoroutine(_routine);
    if (_sequence) _sequence->SetCurrentFrame(0);
    SequenceStopped.Invoke();
}

platform::Routine SequenceRunner::Step() {
    // Built once per run, so a changed rate takes effect at the next restart.
    const platform::WaitForSeconds wait{_updateRateInSeconds};
    while (_sequence && !_sequence->IsCompleted()) {
        // ChangeFirst shows the next sprite at once, the other mode only after one interval.
        if (_playMode == PlayMode::ChangeFirst) {
            _sequence->NextSprite();
            co_await wait;
        } else {
            co_await wait;
            // The sequence may have gone away during the wait, so the reference is tested again
            // after each one.
            if (!_sequence) co_return;
            _sequence->NextSprite();
        }
    }
    if (!_sequence) co_return;
    // The last frame stays for at least one more interval before any reset.
    co_await wait;
    if (!_sequence) co_return;
    switch (_resetOnComplete) {
        case ResetOnCompleteMode::None: break;
        case ResetOnCompleteMode::ResetWithoutUpdate:
            _sequence->SetCurrentFrameWithoutUpdate(0);
            SequenceStopped.Invoke();
            break;
        case ResetOnCompleteMode::ResetAndUpdate: StopSequence(); break;
    }
}

void SequenceRunner::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_sequence", _sequence);
    r.Read("_updateRateInSeconds", _updateRateInSeconds);
    r.Read("_startAtRandomFrame", _startAtRandomFrame);
    r.Read("_runOnEnable", _runOnEnable);
    r.Read("_playMode", _playMode);
    r.Read("_resetOnComplete", _resetOnComplete);
    r.ReadEvent("SequenceStarted", SequenceStarted);
    r.ReadEvent("SequencePaused", SequencePaused);
    r.ReadEvent("SequenceUnpaused", SequenceUnpaused);
    r.ReadEvent("SequenceStopped", SequenceStopped);
}

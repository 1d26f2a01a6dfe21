// Installs the audio models into every world: sources and mixers advance after LateUpdate.

#include "platform/Install.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
void AdvanceAudio() {
    const TimeState& t = Engine::Get().TimeData();
    // Sources play in real time, unaffected by the game's time scale.
    AudioSource::AdvanceSounding(t.unscaledDeltaTime);
    // A mixer's tick makes and frees no mixer either.
    const auto& mixers = AudioMixer::All();
    for (size_t i = 0; i < mixers.size(); ++i) mixers[i]->Tick(t.deltaTime, t.unscaledDeltaTime);
}
}  // namespace

void InstallAudio() {
    FrameServices::Install({"audio", FramePhase::AfterLateUpdate, 20, AdvanceAudio, [] { AudioListener::ResetGlobals(); }});
}

}  // namespace platform

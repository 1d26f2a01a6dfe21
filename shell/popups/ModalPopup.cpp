/*
 * Ties the accept and close buttons to one-shot callbacks and plays a sound on opening and
 * closing. Start attaches the handlers through ListenTo, and a press that is let through goes to
 * RunOnce, which clears the callback before running it, so a caller must set it again for another
 * press. Neither handler closes the popup itself; that is left to the callback.
 */
#include "shell/popups/ModalPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::CentrilizedManager {

platform::TextGraphic* ModalPopup::title() const {
    if (!_title) platform::Log::Error("Title text not set, but its trying to access it!", Name());
    return _title.Get();
}

platform::TextGraphic* ModalPopup::message() const {
    if (!_message) platform::Log::Error("Message text not set, but its trying to access it!", Name());
    return _message.Get();
}

void ModalPopup::OnEnable() {
    NavigationItem::OnEnable();
    if (!openSFX.empty()) PlaySound(openSFX);
}

void ModalPopup::Start() {
    if (_acceptButton) ListenTo(_acceptButton.Get(), &ModalPopup::OnAcceptButton);
}

void ModalPopup::OnAcceptButton() {
    // A press during an animation leaves the callback in place, so the next press after it still
    // runs it.
    if (!animating) RunOnce(_onAcceptButton);
}

void ModalPopup::Close() {
    NavigationItem::Close();
    if (!closeSFX.empty()) PlaySound(closeSFX);
}

void ModalPopup::PlaySound(const std::string& clipName) {
    // Without an audio tool the popup stays silent and carries on.
    if (ToolAudioManager* audio = Vuvod::AudioManager()) audio->PlaySFXByName(clipName);
}

void ModalPopup::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_acceptButton", _acceptButton);
    reader.ReadRef("_title", _title);
    reader.ReadRef("_message", _message);
    reader.Read("openSFX", openSFX);
    reader.Read("closeSFX", closeSFX);
}

void ModalWithClosePopup::Start() {
    if (_closeButton) ListenTo(_closeButton.Get(), &ModalWithClosePopup::OnCloseButton);
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    const float now = platform::Time::timeSinceLevelLoad();
    // A little slack, so that presses a frame-accumulated 0.3 s apart are not lost to rounding.
    if (now - waitToClose < CloseDebounceSeconds - 1e-4f) return;
    // An ignored press does not move the mark: after an accepted press at 1.0 s, one at 1.2 s is
    // dropped and one at 1.35 s counts, being 0.35 s from the first.
    waitToClose = now;
    RunOnce(_onCloseButton);
}

void ModalWithClosePopup::Deserialize(platform::SceneReader& reader) {
    ModalPopup::Deserialize(reader);
    reader.ReadRef("_closeButton", _closeButton);
    reader.Read("waitToClose", waitToClose);
}

NH_REGISTER_COMPONENT_AS(ModalPopup, "ModalPopup");
NH_REGISTER_COMPONENT_AS(ModalWithClosePopup, "ModalWithClosePopup");
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod<ModalPopup>("ModalPopup", "OnAcceptButton", &ModalPopup::OnAcceptButton);
    platform::ComponentRegistry::RegisterMethod<ModalWithClosePopup>("ModalWithClosePopup", "OnCloseButton", &ModalWithClosePopup::OnCloseButton);
});

}  // namespace Brackenfold::CentrilizedManager

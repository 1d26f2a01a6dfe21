#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/ui/EventData.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatsUISection.h"

namespace platform {
class Canvas;
}

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

// The replay cheats (run from the cheat menu or remotely): play a macro text or a macro of the server by
// its number, start and cancel a recording, stop a replay.
class ReplaySystemCheats : public ::VuvodFramework::Cheats::CheatDefinition {
public:
    static void ExecuteMacro(const std::string& macro);
    static void DownloadAndExecuteMacro(int idMacro);
    static void StartRecordingInputs();
    // Stops a running replay; a recording goes on and nothing is uploaded.
    static void StopRecordingAndUpload();
    static void CancelRecording();

private:
    static void GetMacro(const ::VuvodFramework::Cheats::CheatsManager::Macro& macro);
};

namespace UI {

// The cheat menu's replay section: shows or hides the replay tools.
class ReplayToolCheatView : public ::VuvodFramework::Cheats::CheatsUISection {
public:
    platform::Ref<platform::Button> showReplayUI;
    platform::Ref<platform::Button> hideReplayUI;

    static platform::Event<bool>& OnShowReplaySystemUI();
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void ShowCanvas();
    void HideCanvas();
    void Deserialize(platform::SceneReader& reader) override;
};

// Shows and hides the replay tools' object on the replay section's requests.
class ReplaySystemView : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> replaySystemGO;

    void OnEnable() override;
    void ShowReplaySystemUI(bool isActive);
    void Deserialize(platform::SceneReader& reader) override;
};

// The replay tools' controls: record and stop, the recording time, the save panel that names and uploads
// the recording, and the macro menu that downloads and plays a macro by its number.
class RecordInputsView : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> timer;
    platform::Ref<platform::Button> recButton, stopRectButton;
    platform::Ref<platform::GameObject> saveReplay, menuMacros, recUI, topMenu;
    platform::Ref<platform::InputFieldBase> userName, descriptionFile, macroId;
    platform::Ref<platform::Button> uploadMacroButton, cancelMacroButton, downloadMacroButton;
    bool isRecording = false;

    void StartRecording();
    void StopRecording();
    void ChangeButton();
    // Uploads the held recording with the name and description typed; nothing is sent without one.
    void SendAndUploadMacro();
    // Downloads and plays the macro whose number is typed; a text that is no whole number sends nothing.
    void DownloadMacro();
    void CancelMacro();
    void GetIdOnUpload(int id);
    void GetMacro(const ::VuvodFramework::Cheats::CheatsManager::Macro& macro);
    // Hides the controls while a replay runs and brings them back when it ends.
    void HandleUI(bool isReading);

    void Awake() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _hiddenForReplay = false;
};

// Makes the replay tools' panel draggable, kept whole on its canvas; touches on it are not recorded.
class DragAndDropUI : public platform::Behaviour,
                      public platform::IDragHandler,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IEndDragHandler {
public:
    platform::Ref<platform::RectTransform> draggingSceneObject;
    platform::Ref<platform::Canvas> currentCanvas;

    void Awake() override;
    void LateUpdate() override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // The recorder takes touches again once this frame's touches have been seen.
    bool _allowAtFrameEnd = false;
};

// The replay tools' file controller; nothing to do yet.
class ReplayFileControllerView : public platform::Behaviour {};

}  // namespace UI
}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem

/*
 * Connects cheat commands, a cheat menu section and an on-screen record panel to the input
 * recorder and the macro reader, which are looked up through their Instance() calls at the moment
 * of use. A macro reaches the reader as text given to a cheat or downloaded by number; a recorded
 * one is uploaded from the holder, SaveReplayInputs. The menu section and the tools' object do not
 * refer to each other's instances: a shared static event carries show and hide between them. The
 * record view follows the reader's OnReading event to clear its controls during a replay, and the
 * draggable panel holds the recorder's writing off while it is pressed.
 */
#include "qa/replay/ReplayViews.h"


#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/replay/InputRecorder.h"
#include "qa/replay/ReplayScript.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

using ::VuvodFramework::Cheats::CheatsManager;
using ::VuvodFramework::Cheats::CheatSystemUtility;
using platform::device::NativeDialogs;
using platform::device::ToastLength;

namespace {

// The key that ties the class entry and its cheats together, so the registrations below must all
// use this one constant.
constexpr const char* kCheatClass = "ReplaySystemCheats";

// The template arguments of each RegisterCheat repeat the handler's parameter types, and the
// trailing list names those parameters. A handler whose signature changes needs both changed with
// it.
void RegisterReplayCheats() {
    CheatSystemUtility::RegisterClass<ReplaySystemCheats>(
        kCheatClass, {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99", "Contains the cheats for any Mirelframework based game / CRUD Replay System"});
    CheatSystemUtility::RegisterCheat<std::string>(kCheatClass, "ExecuteMacro",
                                                   {"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File", true},
                                                   &ReplaySystemCheats::ExecuteMacro, {{"macro"}});
    CheatSystemUtility::RegisterCheat<int>(kCheatClass, "DownloadAndExecuteMacro",
                                           {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File", true},
                                           &ReplaySystemCheats::DownloadAndExecuteMacro, {{"idMacro"}});
    CheatSystemUtility::RegisterCheat<>(kCheatClass, "StartRecordingInputs",
                                        {"00D14622-AEF0-4316-97C3-564EC40B1314", "StartRecordingInputs: Start Record and Write inputs to Text File", true},
                                        &ReplaySystemCheats::StartRecordingInputs);
    CheatSystemUtility::RegisterCheat<>(kCheatClass, "StopRecordingAndUpload",
                                        {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5", "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true},
                                        &ReplaySystemCheats::StopRecordingAndUpload);
    CheatSystemUtility::RegisterCheat<>(kCheatClass, "CancelRecording", {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true},
                                        &ReplaySystemCheats::CancelRecording);
}
NH_STATIC_INIT(&RegisterReplayCheats);

// Looks the reader up anew on each call instead of keeping a pointer, and returns null after
// logging when there is none, so callers test the result and need no message of their own. `what`
// names the action in the log.
ReadReplayInputs* Reader(const char* what) {
    ReadReplayInputs* reader = ReadReplayInputs::Instance();
    if (!reader) platform::Log::Error(platform::Format("[ReplaySystem] {0}: there is no replay reader in the scene.", what));
    return reader;
}

// The same lookup for the recorder. Code that runs every frame or on each press calls Instance()
// directly instead, because a missing recorder would otherwise log an error each time.
WriteReplayInputs* Recorder(const char* what) {
    WriteReplayInputs* recorder = WriteReplayInputs::Instance();
    if (!recorder) platform::Log::Error(platform::Format("[ReplaySystem] {0}: there is no input recorder in the scene.", what));
    return recorder;
}

}  // namespace

// ---- the cheats ----

void ReplaySystemCheats::ExecuteMacro(const std::string& macro) {
    if (ReadReplayInputs* reader = Reader("ExecuteMacro")) reader->StartReadingFile(macro);
}

// The replay does not start here: GetMacro starts it when the download hands over the macro. The
// callback captures no object, so it does not depend on a view staying alive.
void ReplaySystemCheats::DownloadAndExecuteMacro(int idMacro) { CheatsManager::DownloadMacro(idMacro, &ReplaySystemCheats::GetMacro); }

void ReplaySystemCheats::GetMacro(const CheatsManager::Macro& macro) {
    NativeDialogs::ShowToast(platform::Format("The Macro {0} is Playing...", macro.idMacro), ToastLength::Long);
    if (ReadReplayInputs* reader = Reader("DownloadAndExecuteMacro")) reader->StartReadingFile(macro.macro);
}

void ReplaySystemCheats::StartRecordingInputs() {
    if (WriteReplayInputs* recorder = Recorder("StartRecordingInputs")) recorder->StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    if (ReadReplayInputs* reader = Reader("StopRecordingAndUpload")) reader->StopReadingFile();
}

void ReplaySystemCheats::CancelRecording() {
    if (WriteReplayInputs* recorder = Recorder("CancelRecording")) recorder->StopRecording();
}

namespace UI {

NH_REGISTER_COMPONENT(ReplayToolCheatView);
NH_REGISTER_COMPONENT(ReplaySystemView);
NH_REGISTER_COMPONENT(RecordInputsView);
NH_REGISTER_COMPONENT(DragAndDropUI);
NH_REGISTER_COMPONENT(ReplayFileControllerView);

// ---- the cheat menu's section ----

platform::Event<bool>& ReplayToolCheatView::OnShowReplaySystemUI() {
    static platform::Event<bool> event;
    return event;
}

// Assigning a fresh event drops the subscribers of the old one while the reference handed out by
// OnShowReplaySystemUI stays valid.
void ReplayToolCheatView::ResetStatics() { OnShowReplaySystemUI() = platform::Event<bool>(); }

void ReplayToolCheatView::Awake() { CheatsUISection::Awake(); }

void ReplayToolCheatView::Start() {
    if (showReplayUI) Listen(showReplayUI->onClick(), [this] { ShowCanvas(); });
    if (hideReplayUI) Listen(hideReplayUI->onClick(), [this] { HideCanvas(); });
}

void ReplayToolCheatView::ShowCanvas() { OnShowReplaySystemUI().Raise(true); }
void ReplayToolCheatView::HideCanvas() { OnShowReplaySystemUI().Raise(false); }

void ReplayToolCheatView::Deserialize(platform::SceneReader& reader) {
    CheatsUISection::Deserialize(reader);
    reader.ReadRef("showReplayUI", showReplayUI);
    reader.ReadRef("hideReplayUI", hideReplayUI);
}

// ---- the tools' object ----

void ReplaySystemView::OnEnable() {
    // The subscription lasts only while this view is enabled. The object it toggles should
    // therefore not contain the view itself: hiding it would end the subscription, and a later
    // show event would not be heard.
    ListenWhileEnabled(ReplayToolCheatView::OnShowReplaySystemUI(), [this](bool show) { ShowReplaySystemUI(show); });
}

void ReplaySystemView::ShowReplaySystemUI(bool isActive) {
    if (replaySystemGO) replaySystemGO->SetActive(isActive);
}

void ReplaySystemView::Deserialize(platform::SceneReader& reader) { reader.ReadRef("replaySystemGO", replaySystemGO); }

// ---- the record view ----

void RecordInputsView::Awake() {
    // Gives the label a value for as long as no recorder exists, since Update writes to it only
    // when it finds one.
    if (timer) timer->SetText("0:00");
    if (uploadMacroButton) Listen(uploadMacroButton->onClick(), [this] { SendAndUploadMacro(); });
    if (downloadMacroButton) Listen(downloadMacroButton->onClick(), [this] { DownloadMacro(); });
    if (cancelMacroButton) Listen(cancelMacroButton->onClick(), [this] { CancelMacro(); });
    if (recButton)
        Listen(recButton->onClick(), [this] {
            StartRecording();
            ChangeButton();
        });
    if (stopRectButton)
        Listen(stopRectButton->onClick(), [this] {
            StopRecording();
            ChangeButton();
        });
    // For the view's whole life, so what a replay hid comes back when it ends (also when the view itself
    // was hidden for the replay).
    Listen(ReadReplayInputs::OnReading(), [this](bool reading) { HandleUI(reading); });
}

void RecordInputsView::Update() {
    // Without a recorder the label keeps its last text.
    if (WriteReplayInputs* recorder = WriteReplayInputs::Instance(); recorder && timer) timer->SetText(recorder->GetActualTimer());
}

// Receives true when a replay is under way and false when it stops, and shows the three parts in
// the opposite state. Each part may be unset in the scene.
void RecordInputsView::HandleUI(bool isReading) {
    for (const auto& part : {saveReplay, recUI, topMenu})
        if (part) part->SetActive(!isReading);
    // The view is shown again only if GetMacro hid it, so a view that was hidden for another
    // reason stays hidden when a replay ends. The flag is cleared first, which makes each hiding
    // count for one return.
    if (!isReading && _hiddenForReplay) {
        _hiddenForReplay = false;
        gameObject()->SetActive(true);
    }
}

void RecordInputsView::StartRecording() {
    if (WriteReplayInputs* recorder = Recorder("Record")) recorder->StartRecording();
    if (saveReplay) saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    if (WriteReplayInputs* recorder = Recorder("Stop")) recorder->StopRecording();
    if (saveReplay) saveReplay->SetActive(true);
}

// Flips the view's own flag, which is not read back from the recorder, so it must run exactly once
// per press of either button. For example, with isRecording false, pressing record sets it to
// true, hides the record button and the macro menu, and shows the stop button; pressing stop
// reverses all three.
void RecordInputsView::ChangeButton() {
    const bool wasRecording = isRecording;
    isRecording = !isRecording;
    if (recButton) recButton->gameObject()->SetActive(wasRecording);
    if (menuMacros) menuMacros->SetActive(wasRecording);
    if (stopRectButton) stopRectButton->gameObject()->SetActive(!wasRecording);
}

void RecordInputsView::SendAndUploadMacro() {
    SaveReplayInputs* holder = SaveReplayInputs::Instance();
    // A missing holder and an empty one are treated alike: both log and leave before any request
    // is made.
    if (!holder || holder->IsReplayMacroEmpty()) {
        platform::Log::Error("[RecordInputsView] Macro is Empty: nothing is uploaded.");
        return;
    }
    // The input fields are optional; an unset one sends an empty text. The date comes from the
    // holder, together with the macro it belongs to, not from the time of the upload.
    CheatsManager::UploadMacro(userName ? userName->text() : std::string(), descriptionFile ? descriptionFile->text() : std::string(),
                               holder->GetCurrentMacro(), holder->dateTimeNow,
                               [self = platform::Ref<RecordInputsView>(this)](int id) {
                                   if (self) self->GetIdOnUpload(id);
                               });
}

void RecordInputsView::GetIdOnUpload(int id) {
    NativeDialogs::ShowOneButton("Server Message", platform::Format("The Uploaded Macro ID is: {0}", id), "Ok", {});
}

void RecordInputsView::DownloadMacro() {
    const std::string text = macroId ? macroId->text() : std::string();
    // The text is checked before the request, so a word such as "12a" is logged and no download
    // starts.
    const auto id = platform::TryParseInt(text);
    if (!id) {
        platform::Log::Error(platform::Format("[RecordInputsView] The macro number \"{0}\" is not a whole number; nothing is downloaded.", text));
        return;
    }
    CheatsManager::DownloadMacro(*id, [self = platform::Ref<RecordInputsView>(this)](const CheatsManager::Macro& macro) {
        if (self) self->GetMacro(macro);
    });
}

void RecordInputsView::GetMacro(const CheatsManager::Macro& macro) {
    NativeDialogs::ShowToast(platform::Format("The Macro {0} is Playing...", macro.idMacro), ToastLength::Long);
    ReadReplayInputs* reader = Reader("Download");
    if (!reader) return;
    reader->StartReadingFile(macro.macro);
    // A short macro can finish, or fail, inside StartReadingFile. Its stop event has then already
    // passed, and hiding the view now would leave nothing to bring it back, so the view hides only
    // while the reader still plays. Setting the flag after the start also keeps the stop of an
    // earlier replay, which StartReadingFile ends first, from using it up.
    if (reader->IsReading()) {
        _hiddenForReplay = true;
        gameObject()->SetActive(false);
    }
}

// Hides the save panel only; the held macro is not touched. StopRecording or the end of a replay
// shows the panel again.
void RecordInputsView::CancelMacro() {
    if (saveReplay) saveReplay->SetActive(false);
}

void RecordInputsView::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("timer", timer);
    reader.ReadRef("recButton", recButton);
    reader.ReadRef("stopRectButton", stopRectButton);
    reader.ReadRef("saveReplay", saveReplay);
    reader.ReadRef("menuMacros", menuMacros);
    reader.ReadRef("recUI", recUI);
    reader.ReadRef("topMenu", topMenu);
    reader.ReadRef("userName", userName);
    reader.ReadRef("descriptionFile", descriptionFile);
    reader.ReadRef("macroId", macroId);
    reader.ReadRef("uploadMacroButton", uploadMacroButton);
    reader.ReadRef("cancelMacroButton", cancelMacroButton);
    reader.ReadRef("downloadMacroButton", downloadMacroButton);
}

// ---- the draggable panel ----

void DragAndDropUI::Awake() {
    // On an object whose transform is not a RectTransform the cast gives null, and OnDrag then
    // does nothing.
    draggingSceneObject = dynamic_cast<platform::RectTransform*>(transform());
    // A canvas set in the scene takes precedence; the search through the parents is the fallback.
    if (!currentCanvas) currentCanvas = GetComponentInParent<platform::Canvas>();
}

void DragAndDropUI::OnDrag(platform::PointerEventData& e) {
    if (!draggingSceneObject) return;
    platform::Vector3 world;
    // When the pointer cannot be projected onto the panel's plane, this drag event is dropped and
    // the panel stays where it was.
    if (!platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(draggingSceneObject.Get(), e.position, e.pressEventCamera(), world))
        return;
    const platform::Rect own = draggingSceneObject->rect();
    const platform::Rect canvas = currentCanvas ? currentCanvas->pixelRect() : platform::Rect(0, 0, 0, 0);
    // Keeps half the panel's size between its position and each canvas edge. A panel 200 wide on a
    // canvas 1000 wide is held to 100..900, so a pointer at 950 gives 900. A panel wider than the
    // canvas turns the limits round: 300 on 200 gives low 150 and high 50, and the midpoint 100
    // centres it.
    auto clamp = [](float v, float low, float high) { return low > high ? (low + high) / 2 : std::min(std::max(v, low), high); };
    const float x = clamp(world.x, own.width / 2, canvas.width - own.width / 2);
    const float y = clamp(world.y, own.height / 2, canvas.height - own.height / 2);
    draggingSceneObject->SetPosition({x, y, 0});
}

// Stops the recorder's writing for the press, so moving the panel does not become part of a macro.
// Clearing the flag cancels a pending restore when a new press comes in the same frame as the last
// release.
void DragAndDropUI::OnPointerDown(platform::PointerEventData&) {
    _allowAtFrameEnd = false;
    if (WriteReplayInputs* recorder = WriteReplayInputs::Instance()) recorder->IsWriteAllowed = false;
}

// Release and end of drag only ask for the restore; as both set the same flag, their order and a
// repeat do not matter. Writing stays off until LateUpdate, so the rest of this frame's updates
// still see it off.
void DragAndDropUI::OnPointerUp(platform::PointerEventData&) { _allowAtFrameEnd = true; }
void DragAndDropUI::OnEndDrag(platform::PointerEventData&) { _allowAtFrameEnd = true; }

void DragAndDropUI::LateUpdate() {
    if (!_allowAtFrameEnd) return;
    _allowAtFrameEnd = false;
    // Restores from isWriting, not to a fixed true, so touching the panel while nothing is
    // recorded does not switch writing on, and a recording stopped during the press stays off.
    if (WriteReplayInputs* recorder = WriteReplayInputs::Instance()) recorder->IsWriteAllowed = recorder->isWriting;
}

void DragAndDropUI::Deserialize(platform::SceneReader& reader) { reader.ReadRef("currentCanvas", currentCanvas); }

}  // namespace UI
}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem

/*
 * Runs the snapshot list and its buttons. OnEnable attaches the handlers, reads the filters and
 * builds the list; later changes to a filter, the order or the stored snapshots go through
 * AddAllSnapshots, which rebuilds the rows. Rows report ticks to SnapshotSelected, which keeps
 * selectedSnapshots and decides which buttons show, and the button handlers act on that selection.
 * Upload and download are asynchronous: they show a notice, listen for the outcome events and then
 * send the request. The first outcome closes the notice and stops the listening.
 */
#include "qa/menu/SnapshotCheatsUISection.h"

#include <algorithm>

#include "platform/device/Clipboard.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"
#include "qa/menu/SectionRows.h"
#include "qa/snapshots/SnapshotRestoreKeys.h"

namespace VuvodFramework::Cheats {

using platform::Preferences;
using SectionRows::SetShown;

NH_REGISTER_COMPONENT(SnapshotCheatsUISection);

namespace {
platform::GameObject* ObjectOf(const platform::Component* c) { return c ? c->gameObject() : nullptr; }
// Tests the object's own flag, so a group inside a hidden parent still counts as shown.
bool Shown(const platform::GameObject* g) { return g && g->activeSelf(); }
// A fold button's icon: upright while its group is shown, upside down while it is hidden.
void Turn(const platform::Ref<platform::Button>& button, bool upright) {
    if (!button) return;
    platform::Vector3 scale = button->transform()->localScale();
    // Only y is set, so the icon keeps its x and z scale.
    scale.y = upright ? 1.0f : -1.0f;
    button->transform()->SetLocalScale(scale);
}
// A whole number of 0 or more; none for anything else (an emptied field, a negative number).
std::optional<int> Setting(const std::string& text) {
    // "15" gives 15 and "0" gives 0, while "" and "-3" give nothing, so the caller keeps its old
    // setting.
    const auto n = platform::TryParseInt(text);
    if (!n || *n < 0) return std::nullopt;
    return *n;
}
}  // namespace

void SnapshotCheatsUISection::Awake() {
    instance = this;
    CheatsUISection::Awake();
    // The menu's message box, unless the scene names one.
    if (!Warning) Warning = CheatsUISection::Warning();
}

void SnapshotCheatsUISection::OnDestroy() {
    // Clears the slot only while it still points here, so a newer section's entry survives.
    if (instance.Get() == this) instance.Reset();
}

void SnapshotCheatsUISection::OnEnable() {
    selectedSnapshots.clear();
    // Held on while the section is open; OnDisable switches it off again.
    SnapshotSystem::disableSnapShotsTimer = true;

    ListenWhileEnabled(SnapshotSystem::OnSnapshotCreated, [this] { OnSnapshotCreated(); });
    // Fills in the count at once, since the event comes only with the next snapshot.
    OnSnapshotCreated();
    ListenWhileEnabled(OnElementSellected, [this](bool status) { OnElementPress(status); });

    // Both fields are filled before their listeners are attached and without notifying, so opening
    // the section does not write the settings back.
    if (autoSnapshotTime) autoSnapshotTime->SetTextWithoutNotify(std::to_string(SnapshotSystem::TimeToSnapshot()));
    if (maxSnapshotsNumber) maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(SnapshotSystem::MaxSnapShots()));

    // Nothing is selected yet, so the section opens with the upload group in place of the buttons
    // for a selection.
    SetShown(ElementButtons.Get(), false);
    SetShown(UploadButtons.Get(), true);
    // The way back to the original state is offered only while one is stored; this is checked on
    // enabling, not after a later restore.
    SetShown(ObjectOf(reset.Get()), Preferences::HasKey(SnapshotRestoreKeys::SnapShotOriginal));

    // Skips unassigned buttons. The handler is captured by value because the listener outlives
    // this lambda.
    auto onClick = [this](const platform::Ref<platform::Button>& button, auto handler) {
        if (button) ListenWhileEnabled(button->onClick(), [this, handler] { (this->*handler)(); });
    };
    onClick(snapshotNow, &SnapshotCheatsUISection::OnMakeSnapshot);
    onClick(load, &SnapshotCheatsUISection::OnRestoreButtonClick);
    onClick(reset, &SnapshotCheatsUISection::OnRestoreOriginalButtonClick);
    onClick(deleteButton, &SnapshotCheatsUISection::OnDeleteButtonClick);
    onClick(upload, &SnapshotCheatsUISection::OnUploadButtonClick);
    onClick(download, &SnapshotCheatsUISection::OnDownloadButtonClick);
    onClick(copyToClipboard, &SnapshotCheatsUISection::OnCopyToClipboardButtonClick);
    onClick(sort, &SnapshotCheatsUISection::OnChangeSort);
    onClick(unfoldFilters, &SnapshotCheatsUISection::UnfoldFilters);
    onClick(unfoldSettings, &SnapshotCheatsUISection::UnfoldSettings);
    if (filter) ListenWhileEnabled(filter->onValueChanged(), [this](const std::string& v) { OnChangeFilter(v); });
    auto onToggle = [this](const platform::Ref<platform::Toggle>& toggle, void (SnapshotCheatsUISection::*handler)(bool)) {
        if (toggle) ListenWhileEnabled(toggle->onValueChanged(), [this, handler](bool on) { (this->*handler)(on); });
    };
    onToggle(timeToggle, &SnapshotCheatsUISection::OnToggleTChange);
    onToggle(eventToggle, &SnapshotCheatsUISection::OnToggleEChange);
    onToggle(demandToggle, &SnapshotCheatsUISection::OnToggleDChange);
    onToggle(onlineToggle, &SnapshotCheatsUISection::OnToggleOChange);
    onToggle(backupToggle, &SnapshotCheatsUISection::OnToggleBChange);
    onToggle(important, &SnapshotCheatsUISection::OnToggleIChange);
    if (autoSnapshotTime) ListenWhileEnabled(autoSnapshotTime->onValueChanged(), [this](const std::string& v) { OnAutoSnapshotTextChange(v); });
    if (maxSnapshotsNumber) ListenWhileEnabled(maxSnapshotsNumber->onValueChanged(), [this](const std::string& v) { OnMaxSnapshotsTextChange(v); });

    // The filters as the fields show them now.
    if (filter) _filterText = filter->text();
    if (important) _importantOnly = important->isOn();
    ShowFolds();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
    // An answer that arrives after closing is no longer tracked by this section.
    _outcomes.clear();
    SnapshotSystem::disableSnapShotsTimer = false;
}

// Works out the icons from what is visible now, so it must run after a group has been shown or
// hidden. The number field's group, the filter section and the separators all follow
// autoSnapshots.
void SnapshotCheatsUISection::ShowFolds() {
    Turn(unfoldFilters, Shown(checks.Get()));
    Turn(unfoldSettings, Shown(autoSnapshots.Get()));
    Turn(sort, sortOrder);
    const bool settings = Shown(autoSnapshots.Get());
    SetShown(maxSnapshotNumber.Get(), settings);
    SetShown(filtersSection.Get(), settings);
    for (const auto& separator : separatorsForSettings) SetShown(separator.Get(), settings);
}

void SnapshotCheatsUISection::OnSnapshotCreated() {
    if (totalSnapshots) totalSnapshots->SetText("Snapshots: " + std::to_string(SnapshotSystem::GetSnapshotsCount()));
}

void SnapshotCheatsUISection::OnElementPress(bool status) {
    // The two groups exclude each other: true means that nothing is selected and brings back the
    // upload group.
    SetShown(UploadButtons.Get(), status);
    SetShown(ElementButtons.Get(), !status);
}

void SnapshotCheatsUISection::MultipleSelection(bool status) {
    // Upload and load act on a single snapshot, so they are hidden while several are selected.
    SetShown(ObjectOf(upload.Get()), !status);
    SetShown(ObjectOf(load.Get()), !status);
}

// Null for no selection and for several, which makes the restore and upload handlers do nothing.
SnapShot::Ptr SnapshotCheatsUISection::CurrentSnapshot() const { return selectedSnapshots.size() == 1 ? selectedSnapshots.front() : nullptr; }

void SnapshotCheatsUISection::AddAllSnapshots() {
    // Filters first, then replaces all rows. The selection is not touched here; handlers that end
    // one clear it themselves.
    std::vector<SnapShot::Ptr> kept;
    for (const SnapShot::Ptr& s : SnapshotSystem::GetAllSnapShots()) {
        const auto origin = static_cast<int32_t>(s->Type());
        // Each origin is one bit of sortType: origin 2 is kept when the bit of value 4 is set. The
        // range check keeps the shift within what an int can hold.
        if (origin < 0 || origin > 30 || (sortType & (1 << origin)) == 0) continue;
        if (_importantOnly && !s->Important()) continue;
        // A plain substring search, so upper and lower case must match; an empty filter keeps
        // every name.
        if (!_filterText.empty() && s->Name().find(_filterText) == std::string::npos) continue;
        kept.push_back(s);
    }
    // The system's own order is used as it comes, or turned round when sortOrder is set.
    if (sortOrder) std::reverse(kept.begin(), kept.end());
    SnapshotUIElement::LastPressed.Reset();  // its row goes with the others
    std::vector<platform::Ref<platform::GameObject>> old;
    for (const auto& row : _rows)
        if (row) old.push_back(row->gameObject());
    SectionRows::Clear(old);
    _rows.clear();
    // The old rows are already gone at this point, so a missing template or container leaves an
    // empty list.
    if (!rowTemplate || !listContainer) return;
    int index = 0;
    for (const SnapShot::Ptr& s : kept) {
        platform::GameObject* made = platform::Instantiate(rowTemplate.Get(), listContainer->transform());
        auto* row = made ? made->GetComponent<SnapshotUIElement>() : nullptr;
        if (!row) continue;
        // The index advances only for rows that were really made, so the numbering has no gaps.
        row->Initialize(s, index++);
        _rows.push_back(row);
    }
}

// Called with a row's new tick state. It first updates the selection, where a record appears at
// most once and in the order of ticking, and then sets the buttons by how many are selected.
void SnapshotCheatsUISection::SnapshotSelected(SnapshotUIElement& row, bool value) {
    const SnapShot::Ptr& record = row.snapShot;
    auto held = std::find(selectedSnapshots.begin(), selectedSnapshots.end(), record);
    if (value && held == selectedSnapshots.end() && record) selectedSnapshots.push_back(record);
    if (!value && held != selectedSnapshots.end()) selectedSnapshots.erase(held);
    const size_t count = selectedSnapshots.size();
    if (count == 1) {
        SetShown(ObjectOf(copyToClipboard.Get()), true);
        // The row of the one left selected, so that its next tap closes it (the row just deselected
        // would take that tap instead).
        SnapshotUIElement::LastPressed = value ? &row : nullptr;
        // With A and B ticked and B now unticked, the pressed row becomes A's, found by its
        // record.
        if (!value)
            for (const auto& listed : _rows)
                if (listed && listed->snapShot == selectedSnapshots.front()) SnapshotUIElement::LastPressed = listed;
        MultipleSelection(false);
        // Must follow MultipleSelection(false), which shows the button for any single snapshot;
        // here it stays only for one whose server ID is still -1.
        SetShown(ObjectOf(upload.Get()), selectedSnapshots.front()->IDServer() == -1);
        OnElementPress(false);
    } else if (count > 1) {
        // A comparison takes two states at most, so copying is withdrawn from the third selected
        // snapshot on.
        SetShown(ObjectOf(copyToClipboard.Get()), count == 2);
        SnapshotUIElement::LastPressed.Reset();
        MultipleSelection(true);
        OnElementPress(false);
    } else {
        // Brings upload and load back for the next selection, since a larger one may have hidden
        // them.
        MultipleSelection(false);
        OnElementPress(true);
    }
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    SnapshotSystem::MakeSnapshot(TypeSH::demand);
    OnSnapshotCreated();
    // OnSnapshotCreated refreshes only the count, so the list has to be rebuilt separately.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    if (SnapShot::Ptr current = CurrentSnapshot()) SnapshotSystem::RestoreSnapshot(current);
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    // The explicit view selects the overload that takes text, not the one that takes a record as
    // in OnRestoreButtonClick.
    SnapshotSystem::RestoreSnapshot(std::string_view(Preferences::GetString(SnapshotRestoreKeys::SnapShotOriginal)));
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    // Loops over a copy, so a change to the selection during a removal cannot break the iteration.
    const std::vector<SnapShot::Ptr> doomed = selectedSnapshots;
    for (const SnapShot::Ptr& s : doomed) SnapshotSystem::RemoveSnapshot(s);
    SnapshotUIElement::LastPressed.Reset();
    AddAllSnapshots();
    // The removed records are dropped from the selection as well, which would otherwise keep them
    // alive and count them at the next tick.
    selectedSnapshots.clear();
    OnSnapshotCreated();
    OnElementPress(true);
}

void SnapshotCheatsUISection::ShowNotice(const std::string& text, const std::string& button) {
    // Without a message box the action still runs, only silently.
    if (!Warning) return;
    Warning->SetTexts(text, button, "");
    Warning->ShowWarning();
}

void SnapshotCheatsUISection::StopListeningToOutcomes() {
    // Called before each new request and after each outcome, so an answer is not handled twice by
    // listeners left from an earlier request.
    for (platform::Listening& l : _outcomes) l.Stop();
    _outcomes.clear();
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    SnapShot::Ptr current = CurrentSnapshot();
    if (!current) return;
    ShowNotice("Uploading...", "");
    StopListeningToOutcomes();
    // Listening starts before the request goes out, so even an immediate answer is caught. The
    // record is captured, so the answer reaches the right one even if the selection has changed by
    // then.
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnUploadSetSuccess, [this, current](int id) { OnUploadSuccess(id, current); }));
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnUpdateSetSuccess, [this] { OnUpdateSuccess(); }));
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnUpdateSetFail, [this] { OnUpdateFail(); }));
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnUploadSetFail, [this] { OnUploadFail(); }));
    SnapshotSystem::UploadSnapshot(current);
}

void SnapshotCheatsUISection::OnUploadSuccess(int index, const SnapShot::Ptr& snapShot) {
    if (Warning) Warning->CloseWarning();
    if (snapShot) {
        // Stores the server's ID in place of -1 and marks the record important, then saves the
        // database so that both outlast this run.
        snapShot->IDServer(index);
        snapShot->Important(true);
        SnapshotSystem::SaveDB();
    }
    AddAllSnapshots();
    selectedSnapshots.clear();
    OnElementPress(true);
    ShowNotice("The snapshot was uploaded successfully\nSnapshot server ID: " + std::to_string(index), "OK");
    // Comes last because snapShot refers to the pointer held by the listener that is being
    // stopped.
    StopListeningToOutcomes();
}

void SnapshotCheatsUISection::OnUpdateSuccess() {
    if (Warning) Warning->CloseWarning();
    AddAllSnapshots();
    ShowNotice("The snapshot was updated successfully", "OK");
    StopListeningToOutcomes();
}

// The selection stays as it was, whereas OnUploadFail clears it and returns to the upload group.
void SnapshotCheatsUISection::OnUpdateFail() {
    if (Warning) Warning->CloseWarning();
    ShowNotice("Failed to update snapshot", "OK");
    StopListeningToOutcomes();
}

void SnapshotCheatsUISection::OnUploadFail() {
    if (Warning) Warning->CloseWarning();
    selectedSnapshots.clear();
    OnElementPress(true);
    ShowNotice("Failed to upload snapshot", "OK");
    StopListeningToOutcomes();
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    // The open check comes before SHDB is used below.
    if (!idToDownload || !SnapshotSystem::IsOpen()) return;
    const std::string text = idToDownload->text();
    const auto id = platform::TryParseInt(text);
    if (!id) return;
    // A server snapshot that is already held locally is named in a notice and not fetched again.
    if (SnapShot::Ptr held = SnapshotSystem::SHDB->ExistServerSnapshot(*id)) {
        ShowNotice("The snapshot " + text + " already exist with the name " + held->Name(), "Ok");
        return;
    }
    ShowNotice("Downloading...", "");
    StopListeningToOutcomes();
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnDownloadSetSuccess, [this] { OnDownloadSuccess(); }));
    _outcomes.push_back(ListenWhileEnabled(SnapshotSystem::OnDownloadSetFail, [this] { OnDownloadFail(); }));
    // The field's text is sent as typed; the parsed number serves only for the checks above.
    SnapshotSystem::DownloadSnapshot(text);
}

void SnapshotCheatsUISection::OnDownloadSuccess() {
    if (Warning) Warning->CloseWarning();
    ShowNotice("The snapshot was downloaded successfully", "OK");
    StopListeningToOutcomes();
    OnElementPress(true);
    SnapshotUIElement::LastPressed.Reset();
    // Adds the new snapshot's row, if it passes the current filters, and the count follows.
    AddAllSnapshots();
    OnSnapshotCreated();
}

void SnapshotCheatsUISection::OnDownloadFail() {
    if (Warning) Warning->CloseWarning();
    ShowNotice("Failed to download snapshot", "OK");
    StopListeningToOutcomes();
}

void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    // With one snapshot selected it is compared with the state stored under "CollectionN"; with
    // two, the one ticked first is compared with the other.
    if (selectedSnapshots.empty() || selectedSnapshots.size() > 2) return;
    const std::optional<std::string> first = selectedSnapshots[0]->GetJSON();
    const std::optional<std::string> second = selectedSnapshots.size() == 2 ? selectedSnapshots[1]->GetJSON()
                                                                             : std::optional<std::string>(Preferences::GetString("CollectionN"));
    // This text stands when a snapshot has no JSON and Compare is never called; Compare gets a
    // pointer to it to report its own reason.
    std::string error = "a snapshot has no save file";
    std::optional<std::vector<snapComparison>> groups;
    if (first && second) groups = SnapshotComparison::Compare(*first, *second, &error, &State1, &State2);
    if (Warning) Warning->CloseWarning();
    if (!groups) {
        ShowNotice("The states could not be compared: " + error, "OK");
        return;
    }
    // Replaced only after a successful comparison, so a failed one leaves the previous groups and
    // the clipboard as they were.
    PartialSnapshot = std::move(*groups);
    platform::device::Clipboard::SetText(SnapshotComparison::ToJson(PartialSnapshot));
    ShowNotice("Copied to clipboard", "OK");
}

void SnapshotCheatsUISection::OnChangeFilter(const std::string& value) {
    _filterText = value;
    AddAllSnapshots();
}

void SnapshotCheatsUISection::ToggleOrigin(TypeSH origin, bool on) {
    // Sets or clears one bit and leaves the others: with sortType 12, switching origin 3 (bit 8)
    // off gives 4, and switching it on again gives 12.
    const int bit = 1 << static_cast<int>(origin);
    sortType = on ? (sortType | bit) : (sortType & ~bit);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnToggleTChange(bool on) { ToggleOrigin(TypeSH::time, on); }
void SnapshotCheatsUISection::OnToggleEChange(bool on) { ToggleOrigin(TypeSH::trigger, on); }
void SnapshotCheatsUISection::OnToggleDChange(bool on) { ToggleOrigin(TypeSH::demand, on); }
void SnapshotCheatsUISection::OnToggleOChange(bool on) { ToggleOrigin(TypeSH::online, on); }
void SnapshotCheatsUISection::OnToggleBChange(bool on) { ToggleOrigin(TypeSH::backup, on); }

void SnapshotCheatsUISection::OnToggleIChange(bool on) {
    _importantOnly = on;
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnChangeSort() {
    sortOrder = !sortOrder;
    Turn(sort, sortOrder);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::UnfoldFilters() {
    const bool shown = !Shown(checks.Get());
    SetShown(checks.Get(), shown);
    Turn(unfoldFilters, shown);
}

void SnapshotCheatsUISection::UnfoldSettings() {
    // The group is switched before ShowFolds, which reads its new state to set the icons and the
    // parts that follow it.
    SetShown(autoSnapshots.Get(), !Shown(autoSnapshots.Get()));
    ShowFolds();
    // Folding the settings also folds the filter checks, so they start closed when the settings
    // are opened again.
    if (!Shown(autoSnapshots.Get()) && Shown(checks.Get())) {
        SetShown(checks.Get(), false);
        Turn(unfoldFilters, false);
    }
}

void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& newValue) {
    // Runs on every edit, so a field emptied while retyping keeps the last valid number in force.
    if (auto n = Setting(newValue)) SnapshotSystem::TimeToSnapshot(*n);
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& newValue) {
    if (auto n = Setting(newValue)) SnapshotSystem::MaxSnapShots(*n);
}

void SnapshotCheatsUISection::ResetStatics() {
    // This state is shared and outlives any one section, so selected records, listeners and
    // compared states would otherwise carry over.
    selectedSnapshots.clear();
    instance.Reset();
    PartialSnapshot.clear();
    State1.clear();
    State2.clear();
    OnElementSellected.Clear();
    SnapshotUIElement::LastPressed.Reset();
}

void SnapshotCheatsUISection::Deserialize(platform::SceneReader& reader) {
    CheatsUISection::Deserialize(reader);
    // OnEnable reads no origin toggle, so this mask alone decides which origins the first list
    // shows.
    reader.Read("sortType", sortType);
    reader.Read("sortOrder", sortOrder);
    reader.ReadRef("Warning", Warning);
    reader.ReadRef("totalSnapshots", totalSnapshots);
    reader.ReadRef("autoSnapshotTime", autoSnapshotTime);
    reader.ReadRef("maxSnapshotsNumber", maxSnapshotsNumber);
    reader.ReadRef("snapshotNow", snapshotNow);
    reader.ReadRef("reset", reset);
    // The scene's key is a C++ keyword, hence the different member name.
    reader.ReadRef("delete", deleteButton);
    reader.ReadRef("upload", upload);
    reader.ReadRef("load", load);
    reader.ReadRef("copyToClipboard", copyToClipboard);
    reader.ReadRef("download", download);
    reader.ReadRef("sort", sort);
    reader.ReadRef("unfoldFilters", unfoldFilters);
    reader.ReadRef("unfoldSettings", unfoldSettings);
    reader.ReadRef("autoSnapshots", autoSnapshots);
    // One letter apart from maxSnapshotsNumber: that one is the text field, this one the object
    // shown and hidden with the settings.
    reader.ReadRef("maxSnapshotNumber", maxSnapshotNumber);
    reader.ReadRef("filtersSection", filtersSection);
    reader.ReadRefs("separatorsForSettings", separatorsForSettings);
    reader.ReadRef("checks", checks);
    reader.ReadRef("ElementButtons", ElementButtons);
    reader.ReadRef("UploadButtons", UploadButtons);
    reader.ReadRef("filter", filter);
    reader.ReadRef("idToDownload", idToDownload);
    reader.ReadRef("timeToggle", timeToggle);
    reader.ReadRef("eventToggle", eventToggle);
    reader.ReadRef("demandToggle", demandToggle);
    reader.ReadRef("onlineToggle", onlineToggle);
    reader.ReadRef("backupToggle", backupToggle);
    reader.ReadRef("important", important);
    reader.ReadRef("listContainer", listContainer);
    // Read as an asset, not a scene reference; AddAllSnapshots makes one instance of it for each
    // row.
    reader.ReadAsset("rowTemplate", rowTemplate);
}

}  // namespace VuvodFramework::Cheats

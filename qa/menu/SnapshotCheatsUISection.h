#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/VariableBase.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/system/Event.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "qa/menu/CheatsUISection.h"
#include "qa/menu/SnapshotUIElement.h"
#include "qa/menu/WarningLogic.h"
#include "qa/snapshots/SnapshotComparison.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace VuvodFramework::Cheats {

// The cheat menu's snapshot section: the store's snapshots listed by origin, name and importance, in the
// order they were made or reversed; making one, restoring one (or the save from before the first
// restore), deleting, renaming and describing them, marking them important, uploading one or downloading
// one by its server id, the automatic period and the limit, and the difference of two saved states copied
// to the clipboard. Automatic snapshots wait while the section is shown.
class SnapshotCheatsUISection : public CheatsUISection {
public:
    // Bit n of sortType lists the snapshots of origin n (all five at first).
    static constexpr int AllOrigins = 31;

    // The message box: scene data, else the menu's.
    platform::Ref<WarningLogic> Warning;
    // The selected snapshots, in the order they were selected (records: rows come and go with the list).
    static inline std::vector<SnapShot::Ptr> selectedSnapshots;
    static inline platform::Ref<SnapshotCheatsUISection> instance;
    // The last difference copied, and its two states.
    static inline std::vector<snapComparison> PartialSnapshot;
    static inline std::vector<Brackenfold::VuvodFramework::UserVariableBase> State1, State2;
    // A row's panel was closed by a second tap.
    static inline platform::Event<bool> OnElementSellected;

    int sortType = AllOrigins;
    bool sortOrder = false;  // true: the newest first

    platform::Ref<platform::TextGraphic> totalSnapshots;
    platform::Ref<platform::InputFieldBase> autoSnapshotTime;
    platform::Ref<platform::InputFieldBase> maxSnapshotsNumber;
    platform::Ref<platform::Button> snapshotNow, reset, deleteButton, upload, load, copyToClipboard, download, sort, unfoldFilters,
        unfoldSettings;
    platform::Ref<platform::GameObject> autoSnapshots, maxSnapshotNumber, filtersSection, checks;
    std::vector<platform::Ref<platform::GameObject>> separatorsForSettings;
    platform::Ref<platform::GameObject> ElementButtons, UploadButtons;
    platform::Ref<platform::InputFieldBase> filter, idToDownload;
    platform::Ref<platform::Toggle> timeToggle, eventToggle, demandToggle, onlineToggle, backupToggle, important;
    platform::Ref<platform::GameObject> listContainer;
    platform::Ref<platform::GameObjectTemplate> rowTemplate;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSnapshotCreated();
    void OnElementPress(bool status);
    void MultipleSelection(bool status);
    // The one selected snapshot, on which restore and upload act; none unless exactly one is selected.
    SnapShot::Ptr CurrentSnapshot() const;

    void OnMakeSnapshot();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnUploadButtonClick();
    void OnUploadSuccess(int index, const SnapShot::Ptr& snapShot);
    void OnUploadFail();
    void OnUpdateSuccess();
    void OnUpdateFail();
    void OnDownloadButtonClick();
    void OnDownloadSuccess();
    void OnDownloadFail();
    void OnCopyToClipboardButtonClick();
    void OnChangeFilter(const std::string& value);
    void OnToggleTChange(bool on);
    void OnToggleEChange(bool on);
    void OnToggleDChange(bool on);
    void OnToggleOChange(bool on);
    void OnToggleBChange(bool on);
    void OnToggleIChange(bool on);
    void OnChangeSort();
    void UnfoldFilters();
    void UnfoldSettings();
    void OnAutoSnapshotTextChange(const std::string& newValue);
    void OnMaxSnapshotsTextChange(const std::string& newValue);
    void AddAllSnapshots();

    // A row's selection changed (the row calls it).
    void SnapshotSelected(SnapshotUIElement& row, bool value);
    // The rows listed now, in order.
    const std::vector<platform::Ref<SnapshotUIElement>>& Rows() const { return _rows; }

    void Deserialize(platform::SceneReader& reader) override;

    // The static selection, the last difference and the open row of a new world.
    static void ResetStatics();

private:
    void ToggleOrigin(TypeSH origin, bool on);
    void ShowNotice(const std::string& text, const std::string& button);
    void StopListeningToOutcomes();
    void ShowFolds();
    std::vector<platform::Ref<SnapshotUIElement>> _rows;
    std::string _filterText;
    bool _importantOnly = false;
    std::vector<platform::Listening> _outcomes;
};

}  // namespace VuvodFramework::Cheats

/*
 * Draws the save's collections as rows, swaps them for one collection's variable editors or for
 * filter matches, and writes or drops the pending edits. Three pieces of state steer it:
 * OnCollection picks the view and the scope of Save and Cancel, _rows holds what is drawn, and
 * PendingVariableChanges holds edits not yet in the save. Awake copies the collection names and
 * must run before OnEnable, which draws from that copy. Each view clears _rows before it fills
 * them again, so a row pointer must not be kept across a change of view.
 */
#include "qa/menu/GodModeVarsCheatsUISection.h"

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "qa/menu/PendingVariableChanges.h"
#include "qa/menu/SectionRows.h"

namespace VuvodFramework::Cheats {

using Brackenfold::VuvodFramework::PersistentTypeData;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_COMPONENT(GodModeVarsCheatsUISection);

namespace {
// Exact, case-sensitive lookup; the first match wins and an unknown name gives null. The result
// points into the save's own list, so use it at once and don't store it.
const Brackenfold::VuvodFramework::Collection* CollectionNamed(const std::string& name) {
    for (const auto& c : SaveManager::SaveScritableFile()->Collections.Collections)
        if (c.nameCollection == name) return &c;
    return nullptr;
}
using SectionRows::SetShown;
}  // namespace

void GodModeVarsCheatsUISection::Awake() {
    CheatsUISection::Awake();
    Listen(PendingVariableChanges::Changed, [this] { OnCollectionChanged(); });
    if (filterText) Listen(filterText->onValueChanged(), [this](const std::string& value) { OnChangeFilter(value); });
    if (filterClear) Listen(filterClear->onClick(), [this] { OnClearFilter(); });
    // Emptied first so that a second run would not double the names. The order follows the save,
    // and OnCollection is an index into this copy.
    Collections.clear();
    for (const auto& c : SaveManager::SaveScritableFile()->Collections.Collections) Collections.push_back(c.nameCollection);
}

void GodModeVarsCheatsUISection::OnEnable() {
    SetShown(FootButtons.Get(), false);
    SetReturnButton("< Return", false);
    if (save) ListenWhileEnabled(save->onClick(), [this] { OnSaveButtonClick(); });
    if (cancel) ListenWhileEnabled(cancel->onClick(), [this] { OnCancelButtonClick(); });
    if (returnFromCollection) ListenWhileEnabled(returnFromCollection->onClick(), [this] { OnReturnButtonClick(); });
    AddAllCollections();
}

// Counts pending changes of the whole save, while OnOpenCollection sets the buttons by the opened
// collection alone.
void GodModeVarsCheatsUISection::OnCollectionChanged() { SetShown(FootButtons.Get(), !PendingVariableChanges::variablesToSaveID.empty()); }

void GodModeVarsCheatsUISection::SetReturnButton(const std::string& label, bool interactable) {
    if (!returnFromCollection) return;
    if (auto* text = SectionRows::Label(returnFromCollection->gameObject(), 0)) text->SetText(label);
    returnFromCollection->SetInteractable(interactable);
}

void GodModeVarsCheatsUISection::ClearRows() { SectionRows::Clear(_rows); }

// Rows are cleared before the template check, so a missing template or container leaves an empty
// view. With System, Economy, Progress and Bag the loop draws indices 1 to 3; a save with one
// collection or none draws nothing.
void GodModeVarsCheatsUISection::AddAllCollections() {
    ClearRows();
    if (!collectionTemplate || !variablesContent) return;
    // The first collection is never listed.
    for (size_t i = 1; i < Collections.size(); ++i) {
        platform::GameObject* row = platform::Instantiate(collectionTemplate.Get(), variablesContent->transform());
        if (!row) continue;
        _rows.emplace_back(row);
        if (auto* label = SectionRows::Label(row, 0)) label->SetText(Collections[i]);
        // The row's second child marks a collection that has pending edits. A template with fewer
        // than two children has no mark, and the size test keeps the index in range.
        if (row->transform()->Children().size() > 1)
            row->transform()->Children()[1]->gameObject()->SetActive(PendingVariableChanges::HasCollection(Collections[i]));
        // The listener keeps a Ref and an index, not the row or the name, and tests the Ref before
        // the call. The index counts within Collections, so the first row drawn opens collection
        // 1.
        if (auto* button = row->GetComponent<platform::Button>())
            button->onClick().AddListener([self = platform::Ref<GodModeVarsCheatsUISection>(this), index = static_cast<int>(i)] {
                if (self) self->OnOpenCollection(index);
            });
    }
}

// Hands the pending text, if there is one, to the new row, so an unsaved edit reappears when the
// row is rebuilt after a filter or a return.
void GodModeVarsCheatsUISection::AddVariableRow(const VariableBase& variable, bool longTitle) {
    if (!variableTemplate || !variablesContent) return;
    auto* row = platform::InstantiateAs<VariableUIElement>(variableTemplate.Get(), variablesContent->transform());
    if (!row) return;
    _rows.emplace_back(row->gameObject());
    row->Initialize(variable, longTitle, PendingVariableChanges::ValueOf(variable.IdVariable()));
}

void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
    // An index out of range leaves the current view and OnCollection as they were.
    if (index < 0 || index >= static_cast<int>(Collections.size())) return;
    OnCollection = index;
    const std::string& name = Collections[static_cast<size_t>(index)];
    SetReturnButton("< Return from \"" + name + "\"", true);
    ClearRows();
    // The name is looked up again in the live save; if it is no longer there, the view stays empty
    // but the return button still works.
    if (const auto* c = CollectionNamed(name))
        for (VariableBase* v : c->GetListVariables())
            if (v) AddVariableRow(*v, false);
    SetShown(FootButtons.Get(), PendingVariableChanges::HasCollection(name));
}

// The key is either plain text or "Collection:text". Each match comes back as a path such as
// "System:Secret", which is split into collection and name to find the variable.
void GodModeVarsCheatsUISection::ShowMatches(const std::string& key, bool longTitle) {
    SetShown(filterClear ? filterClear->gameObject() : nullptr, true);
    ClearRows();
    for (const std::string& path : SaveManager::GetPersistentVariableMatchWith(key, false)) {
        // Counts rows drawn rather than paths read, so a path that is skipped below takes no
        // place: 40 usable matches give 15 rows.
        if (_rows.size() >= MaxFilterRows) break;
        // Splits at the first colon, so a variable's name may hold further colons but a
        // collection's name may not.
        const size_t colon = path.find(':');
        if (colon == std::string::npos) continue;
        if (const VariableBase* v = SaveManager::GetPersistentVariableBase(path.substr(0, colon), path.substr(colon + 1)))
            AddVariableRow(*v, longTitle);
    }
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& value) {
    const bool open = OnCollection >= 0 && OnCollection < static_cast<int>(Collections.size());
    if (value.empty()) {
        // An empty filter goes back to the view it was started from: the open collection if there
        // is one, else the list.
        if (open) OnOpenCollection(OnCollection);
        else AddAllCollections();
        SetShown(filterClear ? filterClear->gameObject() : nullptr, false);
        return;
    }
    // With Economy open, "m" becomes "Economy:m" and the titles stay short. From the list the
    // search spans collections, so long titles tell the matches apart.
    if (open) ShowMatches(Collections[static_cast<size_t>(OnCollection)] + ":" + value, false);
    else ShowMatches(value, true);
}

// Setting the empty text reaches OnChangeFilter through the listener from Awake, and that call
// redraws the rows.
void GodModeVarsCheatsUISection::OnClearFilter() {
    if (filterText) filterText->SetText("");
    SetShown(filterClear ? filterClear->gameObject() : nullptr, false);
}

// Takes the ids by copy on purpose: OnSaveButtonClick passes variablesToSaveID itself, and Remove
// changes that list while the loop runs.
void GodModeVarsCheatsUISection::Write(std::vector<platform::Guid> ids) {
    auto* controller = SaveManager::SaveScritableFile();
    std::string refused;
    for (const platform::Guid& id : ids) {
        const auto value = PendingVariableChanges::ValueOf(id);
        if (!value) continue;
        const VariableBase* v = SaveManager::GetPersistentVariableBase(id);
        // An id whose variable cannot be found is refused like a misfit value, and is then named
        // by the id because there is no path to show.
        if (!v || !PersistentTypeData::TextFitsTag(*value, v->IdType())) {
            const std::string what = (v ? v->FullPath() : id.ToString()) + " = \"" + *value + "\"";
            platform::Log::Error("[GodModeVarsCheatsUISection] Not saved, the value does not fit the variable's type: " + what);
            refused += (refused.empty() ? "" : ", ") + what;
            continue;
        }
        controller->SetVariableValue(id, *value);
        PendingVariableChanges::Remove(id);
    }
    // One result line names the refused values together, while the log gets an entry for each.
    if (!refused.empty()) ReportResult("Not saved (not a value of its type): " + refused);
}

// Save's scope follows the view: from the list it writes the pending changes of the whole save,
// inside a collection only that collection's, and then goes back to the list.
void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    const bool open = OnCollection >= 0 && OnCollection < static_cast<int>(Collections.size());
    if (!open) {
        Write(PendingVariableChanges::variablesToSaveID);
        AddAllCollections();
        return;
    }
    Write(PendingVariableChanges::OfCollection(Collections[static_cast<size_t>(OnCollection)]));
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::ClearVariablesInView() {
    const bool open = OnCollection >= 0 && OnCollection < static_cast<int>(Collections.size());
    if (!open) {
        PendingVariableChanges::Clear();
        return;
    }
    for (const platform::Guid& id : PendingVariableChanges::OfCollection(Collections[static_cast<size_t>(OnCollection)]))
        PendingVariableChanges::Remove(id);
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    ClearVariablesInView();
    AddAllCollections();
}

void GodModeVarsCheatsUISection::OnReturnButtonClick() {
    // Must come before OnClearFilter: clearing a text ends in OnChangeFilter, which would reopen
    // the collection if its index were still set.
    OnCollection = -1;
    SetReturnButton("< Return", false);
    AddAllCollections();
    SetShown(FootButtons.Get(), !PendingVariableChanges::variablesToSaveID.empty());
    OnClearFilter();
}

void GodModeVarsCheatsUISection::Deserialize(platform::SceneReader& r) {
    CheatsUISection::Deserialize(r);
    r.Read("OnCollection", OnCollection);
    r.ReadRef("variablesContent", variablesContent);
    r.ReadAsset("collectionTemplate", collectionTemplate);
    r.ReadAsset("variableTemplate", variableTemplate);
    r.ReadRef("filterText", filterText);
    r.ReadRef("filterClear", filterClear);
    r.ReadRef("returnFromCollection", returnFromCollection);
    r.ReadRef("FootButtons", FootButtons);
    r.ReadRef("save", save);
    r.ReadRef("cancel", cancel);
}

}  // namespace VuvodFramework::Cheats

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/VariableBase.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "qa/menu/CheatsUISection.h"
#include "qa/menu/VariableUIElement.h"

namespace VuvodFramework::Cheats {

// The cheat menu's save editor: the save's collections (all but the first, which only the filter
// reaches), a collection's variables with an editor each, a filter over the variables' paths, and the
// pending changes (PendingVariableChanges) written into the save in one step. A pending value that does
// not read as its variable's type is not written: it stays pending and the result line names it.
class GodModeVarsCheatsUISection : public CheatsUISection {
public:
    static constexpr size_t MaxFilterRows = 15;

    // The open collection's index; -1 while the collection list is shown.
    int OnCollection = -1;
    // The save's collection names, taken at creation.
    std::vector<std::string> Collections;

    platform::Ref<platform::GameObject> variablesContent;
    platform::Ref<platform::GameObjectTemplate> collectionTemplate;
    platform::Ref<platform::GameObjectTemplate> variableTemplate;
    platform::Ref<platform::InputFieldBase> filterText;
    platform::Ref<platform::Button> filterClear;
    platform::Ref<platform::Button> returnFromCollection;
    platform::Ref<platform::GameObject> FootButtons;
    platform::Ref<platform::Button> save;
    platform::Ref<platform::Button> cancel;

    void Awake() override;
    void OnEnable() override;

    void OnCollectionChanged();
    void AddAllCollections();
    void OnOpenCollection(int index);
    void OnChangeFilter(const std::string& value);
    void OnClearFilter();
    void OnSaveButtonClick();
    void OnCancelButtonClick();
    void ClearVariablesInView();
    void OnReturnButtonClick();

    // The rows shown now, in order (collection rows or variable rows).
    const std::vector<platform::Ref<platform::GameObject>>& Rows() const { return _rows; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    void ClearRows();
    void AddVariableRow(const Brackenfold::VuvodFramework::VariableBase& variable, bool longTitle);
    void ShowMatches(const std::string& key, bool longTitle);
    void SetReturnButton(const std::string& label, bool interactable);
    // Writes the pending changes of `ids` that fit their variables; the others stay pending and are reported.
    void Write(std::vector<platform::Guid> ids);
    std::vector<platform::Ref<platform::GameObject>> _rows;
};

}  // namespace VuvodFramework::Cheats

#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObjectTemplate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/menu/CheatsUISection.h"

namespace VuvodFramework::Cheats {

// The cheat menu's cheat-method section: the cheat holder classes, a class's cheats with an editor per
// parameter, and a filter over the cheats' names and descriptions.
class GodModeMethodsCheatsUISection : public CheatsUISection {
public:
    static constexpr size_t MaxFilterRows = 15;

    // Every offered cheat, taken when a section is created.
    static inline std::vector<CheatMethodInfo> methods;
    // The open class's index in Class; -1 while the class list is shown.
    int OnClass = -1;
    // The distinct class names of `methods`, in the order of first occurrence.
    std::vector<std::string> Class;

    platform::Ref<platform::GameObject> methodsContent;
    platform::Ref<platform::GameObjectTemplate> classTemplate;
    platform::Ref<platform::GameObjectTemplate> methodTemplate;
    platform::Ref<platform::InputFieldBase> filterText;
    platform::Ref<platform::Button> filterClear;
    platform::Ref<platform::Button> returnFromClass;

    void Awake() override;
    void OnEnable() override;

    void AddAllClasses();
    void OnOpenClass(int index);
    void OnReturnButtonClick();
    void OnClearFilter();
    // A text shows the cheats (of the open class, else of every class) whose name, class or description
    // holds it in any letter case, at most 15.
    void OnChangeFilter(const std::string& value);
    void OnCancelButtonClick() { AddAllClasses(); }

    const std::vector<platform::Ref<platform::GameObject>>& Rows() const { return _rows; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    void ClearRows();
    void AddMethodRow(const CheatMethodInfo& method);
    void SetReturnButton(const std::string& label, bool interactable);
    bool ClassOpen() const { return OnClass >= 0 && OnClass < static_cast<int>(Class.size()); }
    std::vector<platform::Ref<platform::GameObject>> _rows;
};

}  // namespace VuvodFramework::Cheats

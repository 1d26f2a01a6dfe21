#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/menu/ParameterUIElement.h"

namespace VuvodFramework::Cheats {

// One cheat in the cheat-method section: its name and description, and a panel with an editor per
// parameter and the Apply button that runs it.
class MethodUIElement : public platform::Behaviour {
public:
    // The row whose panel is open.
    static inline platform::Ref<MethodUIElement> LastPressed;
    CheatMethodInfo cheat;
    std::vector<platform::Ref<ParameterUIElement>> Parameters;

    platform::Ref<platform::TextGraphic> title;
    platform::Ref<platform::TextGraphic> description;
    platform::Ref<platform::GameObjectTemplate> parameterTemplate;
    // Holds the parameter rows; its last child stays last.
    platform::Ref<platform::GameObject> MethodsContainer;
    platform::Ref<platform::Button> Apply;
    platform::Ref<platform::GameObject> ExtraPanel;

    void Awake() override;
    void Initialize(const CheatMethodInfo& method);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    // Resets every parameter editor.
    void OnCancel();
    // Runs the cheat with the editors' values; a number field whose text is no number of its type stops
    // it before the call, the fields keeping their texts.
    void OnSave();
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Cheats

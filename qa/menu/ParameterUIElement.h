#pragma once
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VuvodFramework::Cheats {

// One parameter of a cheat in the cheat-method section: a toggle for a flag, a text field for the rest.
class ParameterUIElement : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> title;
    platform::Ref<platform::InputFieldBase> noBoolParameter;
    platform::Ref<platform::Toggle> boolParameter;
    bool isBool = false;
    // The parameter's short type name ("Int32", "Boolean", ...).
    std::string type;

    void Initialize(const std::string& typeName, const std::string& name);
    // The value by the type; an empty value for a type without an editor (a date); nothing when a number
    // field's text does not read as its type.
    std::optional<platform::MethodArg> GetObjectValue() const;
    std::string GetStringValue() const;
    void ResetValues();
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Cheats

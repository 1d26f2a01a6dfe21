#pragma once
#include <optional>
#include <string>

#include "core/save/PersistentTypeData.h"
#include "core/save/VariableBase.h"
#include "platform/engine/Component.h"
#include "platform/system/DateTime.h"
#include "platform/system/Guid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VuvodFramework::Cheats {

// One row of the save editor: a variable with the editor of its type (text, date and time, or a flag), its
// save mark (`selected`, on while the variable has a pending change) and an option panel of copy and
// paste buttons.
class VariableUIElement : public platform::Behaviour {
public:
    using TypeData = Brackenfold::VuvodFramework::PersistentTypeData::TypeData;

    platform::DateTime date;
    std::string originalValue;
    std::string defaultValue;
    platform::Ref<platform::Toggle> selected;
    TypeData varType = TypeData::String;
    // The row whose option panel is open.
    static inline platform::Ref<VariableUIElement> LastPressed;
    platform::Guid idVariable;
    std::string collection;

    platform::Ref<platform::TextGraphic> title;
    platform::Ref<platform::TextGraphic> description;
    platform::Ref<platform::GameObject> NoBool;
    platform::Ref<platform::InputFieldBase> NoBoolValue;
    platform::Ref<platform::TextGraphic> NoBoolDefValue;
    platform::Ref<platform::GameObject> Date;
    platform::Ref<platform::Button> dateButton;
    platform::Ref<platform::TextGraphic> dateText;
    platform::Ref<platform::Button> timeButton;
    platform::Ref<platform::TextGraphic> timeText;
    platform::Ref<platform::InputFieldBase> seconds;
    platform::Ref<platform::InputFieldBase> milliseconds;
    platform::Ref<platform::TextGraphic> DateDefValue;
    platform::Ref<platform::GameObject> Bool;
    platform::Ref<platform::Toggle> BoolValue;
    platform::Ref<platform::Toggle> BoolDefValue;
    platform::Ref<platform::GameObject> Panel;
    platform::Ref<platform::Button> copyValueButton;
    platform::Ref<platform::Button> pasteValueButton;
    platform::Ref<platform::Button> copyDefaultButton;
    platform::Ref<platform::Button> copyDateButton;
    platform::Ref<platform::Button> pasteDateButton;

    void Awake() override;
    void OnEnable() override;

    // Builds the row; `collectionName` gives the long title (the variable's path); `newValue` is its
    // pending text. Filling the editors is not an edit.
    void Initialize(const Brackenfold::VuvodFramework::VariableBase& variable, bool collectionName, std::optional<std::string> newValue);
    // Fills the text editor with the texts read as the row's type (a text that does not read stays as it is).
    void AssignValue(const std::string& value, const std::string& defaultText);
    void markAsChanged(const std::string& text);
    void onSelectedToSave(bool on);

    void onClickDate();
    void onClickTime();
    // Records the date and time of the fields, in the save's date-time form.
    void onValueChangedDate();
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnCancelEdition() {}

    void OnClickCopyNoBooleanValue();
    void OnClickPasteNoBooleanValue();
    void OnClickCopyNoBooleanDefault();
    void OnClickCopyDateValue();
    void OnClickPasteDateValue();

    // The date-time of the date editor's fields in the save's form ("yyyy-MM-dd HH:mm:ss.fffffff"); fields
    // that make no date give their texts joined as typed, which no date-time variable takes.
    std::string DateEditText() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowDate(const platform::DateTime& value);
};

}  // namespace VuvodFramework::Cheats

#pragma once
#include <optional>
#include <string>

#include "platform/system/TimeSpan.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "qa/menu/CheatsUISection.h"

namespace VuvodFramework::Cheats {

// The cheat menu's time section: the device time beside the game time, and the game clock's debug offset
// set from whole days and hours (replacing the offset before) or cleared.
class TimeCheatsUISection : public CheatsUISection {
public:
    static constexpr const char* TimeFormat = "dd/MM/yyyy hh:mm tt";

    platform::Ref<platform::TextGraphic> currentTimeText;
    platform::Ref<platform::TextGraphic> overwrittenTimeText;
    platform::Ref<platform::InputFieldBase> daysInputField;
    platform::Ref<platform::InputFieldBase> hoursInputField;
    platform::Ref<platform::Button> overwriteTimeButton;
    platform::Ref<platform::Button> resetTimeButton;
    platform::Ref<platform::Button> reloadSceneButton;

    void Awake() override;
    // Clears the offset the first time the section shows.
    void Start() override;
    void Update() override;

    // Days and hours, each a whole number or empty (0). A text that is not one, or an offset that would
    // take the game clock outside the years 1 to 9999, changes nothing and reports nothing.
    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    // Reports only; a game's own section gives it a behaviour.
    virtual void OnReloadSceneButtonClick();

    // The offset of days and hours texts; nothing when either is not a whole number or the clock would
    // leave the calendar.
    static std::optional<platform::TimeSpan> OffsetOf(const std::string& days, const std::string& hours);

    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Cheats

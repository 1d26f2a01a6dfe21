#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/TimeObject.h"
#include "platform/dialogue/Command.h"

// Commands that let dialogue content drive the narrative engine: the current narrative scene's activities and
// scene changes, the wait activity, the drag camera's block and the activities' appear-date windows.

namespace platform::dialogue {

// Shows activities in the current narrative scene: in the scene of the first id, the current one loads them in
// place (`_keepActivities`) or reloads with them; another scene is changed to with them. An empty list, an
// unknown first id or no current scene does nothing (the last two logged).
class CallActivity : public Command {
public:
    std::vector<int> _activityID;
    bool _keepActivities = false;
    const std::vector<int>& ActivityId() const { return _activityID; }
    bool KeepActivities() const { return _keepActivities; }
    void SetKeepActivities(bool value) { _keepActivities = value; }
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Changes to a narrative scene, with its listed activities forced when there are any.
class ChangeToScene : public Command {
public:
    int32_t _sceneID = 0;
    std::vector<int> _Activities;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Deactivates the current scene's shown controller of the activity.
class HideActivity : public Command {
public:
    int32_t activityId = 0;
    int32_t ActivityId() const { return activityId; }
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Whether the current scene shows the activity, into a bool variable.
class CheckActivityInScene : public Command {
public:
    int32_t activityIDToCheck = 0;
    std::string existVariable;
    const std::string& ExistVariable() const { return existVariable; }
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// The same, logged, into `sourceVariable`.
class CheckIfExistActivity : public Command {
public:
    int32_t activityId = 0;
    std::string sourceVariable;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Makes the activity the scene runtime's wait activity for the span from now, then reloads the current scene.
// A negative id does nothing. Scene data: {"activityID", "TimeSpan": {"value", "type"}}.
class CallWaitActivity : public Command {
public:
    int32_t activityID = -1;
    ZQV_Framework::TimeObject TimeSpan{0, ZQV_Framework::TimeObjectType::Hours};
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Clears the saved wait activity.
class ResetOverwrittenWaitActivity : public Command {
public:
    int32_t activityId = 0;
    int32_t ActivityId() const { return activityId; }
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// The drag camera of the locator: no dragging (direction None) while blocked, every direction otherwise.
class BlockCamera : public Command {
public:
    bool blockCamera = false;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform::dialogue

// The start of an activity's appear-date window into a date-time variable. An id the activity database lacks
// assigns nothing.
class GetActivityStartAppearDate : public platform::dialogue::Command {
public:
    int32_t activityId = 0;
    std::string sourceVariable;
    int32_t ActivityId() const { return activityId; }
    const std::string& SourceVariable() const { return sourceVariable; }
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The end of the window, likewise.
class GetActivityEndAppearDate : public GetActivityStartAppearDate {
public:
    void OnEnter() override;
};

// Moves the start of an activity's window: to the earliest date (Always), to a date-time variable's date
// (Custom) or to the latest date (NeverAgain: the activity never shows again and leaves its scene's priority
// list). With `showAlertDialog` it marks the activity's alert ("DialogAlert-<id>" 1, "DialogAlertDate-<id>"
// the earliest date).
class SetActivityStartAppearDate : public platform::dialogue::Command {
public:
    enum class AppearMode { Always = 0, Custom = 1, NeverAgain = 2 };
    int32_t activityId = 0;
    AppearMode mode = AppearMode::Always;
    bool showAlertDialog = true;
    std::string sourceVariable;
    int32_t ActivityId() const { return activityId; }
    AppearMode Mode() const { return mode; }
    const std::string& SourceVariable() const { return sourceVariable; }
    bool ShowAlertDialog() const { return showAlertDialog; }
    void SetShowAlertDialog(bool value) { showAlertDialog = value; }
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// Moves the end of the window: to the latest date (Always) or a date-time variable's date (Custom).
class SetActivityEndAppearDate : public platform::dialogue::Command {
public:
    enum class AppearMode { Always = 0, Custom = 1 };
    int32_t activityId = 0;
    AppearMode mode = AppearMode::Always;
    std::string sourceVariable;
    int32_t ActivityId() const { return activityId; }
    AppearMode Mode() const { return mode; }
    const std::string& SourceVariable() const { return sourceVariable; }
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// Forgets the stored appear window of each listed activity.
class ResetAppearDate : public platform::dialogue::Command {
public:
    std::vector<int> activityId;
    const std::vector<int>& ActivityId() const { return activityId; }
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;
};

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogue/Command.h"

// Commands that let dialogue content drive the narrative engine: appear-date windows of activities and the
// drag camera's block (below), the scene's activities and scene changes (with the scene runtime).

namespace platform::dialogue {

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

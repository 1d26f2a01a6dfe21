#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/system/DateTime.h"

namespace Brackenfold::TimeManager {

// The rollback marker: each time it is enabled it compares the device's local time with the time of the
// last run and adds a "*" to a saved marker when the device clock went back in between. Support mails
// carry the marker.
class TimeTravelerController : public platform::Behaviour {
public:
    std::string markGuid;      // GUID of the text variable holding the marker
    std::string lastDateGuid;  // GUID of the date variable holding the device time of the last run
    std::string timeTravelerMark;
    platform::DateTime currentDate;
    platform::DateTime lastDate;

    // "" without a marker component or with an empty marker; else "-(" + the number of rollbacks + ")*".
    static std::string Mark();
    static TimeTravelerController* Instance();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Brackenfold::TimeManager

#pragma once
#include "platform/engine/SceneEvent.h"
#include "shell/popups/NavigationItem.h"

namespace Brackenfold::CentrilizedManager {

// A popup placed directly in a scene rather than fetched: it opens itself whenever its object is enabled
// and tells the listeners bound in the scene when it is disabled.
class MFPopUpUtility : public NavigationItem {
public:
    platform::SceneEvent<> Closed;

    void OnCloseClicked() { Close(); }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::CentrilizedManager

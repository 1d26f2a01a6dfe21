#pragma once
#include "platform/engine/SceneEvent.h"
#include "shell/popups/ModalPopup.h"

namespace Brackenfold::CentrilizedManager {

// A modal with a close button that announces the start of its close to the listeners bound in its template.
class ModalPopUpWithEvents : public ModalWithClosePopup {
public:
    platform::SceneEvent<> CloseStarted;

    platform::Button* CloseButton() const { return _closeButton.Get(); }

    void Close() override;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::CentrilizedManager

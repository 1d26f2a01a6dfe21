#pragma once
#include "shell/popups/AlertPopup.h"

namespace Brackenfold::CentrilizedManager {

// An alert with a second, cancelling button and its own callback.
class ConfirmationPopup : public AlertPopup {
public:
    platform::TextGraphic* cancelTitle() const { return _cancelTitle.Get(); }
    void SetOnCancel(OpenCloseEvent callback) { _onCancelButton = std::move(callback); }
    void OnCancelButton();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<platform::Button> _cancelButton;
    platform::Ref<platform::TextGraphic> _cancelTitle;
    OpenCloseEvent _onCancelButton;
};

}  // namespace Brackenfold::CentrilizedManager

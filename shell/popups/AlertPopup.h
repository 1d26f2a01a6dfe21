#pragma once
#include "platform/engine/Object.h"
#include "shell/popups/NavigationItem.h"

namespace platform {
class TextGraphic;
}

namespace Brackenfold::CentrilizedManager {

// A popup with a title, a message and one button. The button never closes the popup itself: it runs the
// callback the caller set (at most once), which usually pops it.
class AlertPopup : public NavigationItem {
public:
    platform::TextGraphic* title() const { return _title.Get(); }
    platform::TextGraphic* message() const { return _message.Get(); }
    platform::TextGraphic* acceptTitle() const { return _acceptTitle.Get(); }
    void SetOnAccept(OpenCloseEvent callback) { _onAcceptButton = std::move(callback); }
    void OnAcceptButton();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<platform::Button> _acceptButton;
    platform::Ref<platform::TextGraphic> _title;
    platform::Ref<platform::TextGraphic> _message;
    platform::Ref<platform::TextGraphic> _acceptTitle;
    OpenCloseEvent _onAcceptButton;
};

}  // namespace Brackenfold::CentrilizedManager

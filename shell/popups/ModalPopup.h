#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "shell/popups/NavigationItem.h"

namespace platform {
class TextGraphic;
}

namespace Brackenfold::CentrilizedManager {

// A dialog that plays a sound when it opens (its object is enabled) and when it closes, and ignores its
// accept button while it animates.
class ModalPopup : public NavigationItem {
public:
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";

    // Null, with a logged error, when the template sets no such label.
    platform::TextGraphic* title() const;
    platform::TextGraphic* message() const;
    void SetOnAccept(OpenCloseEvent callback) { _onAcceptButton = std::move(callback); }
    virtual void OnAcceptButton();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override {}
    void Close() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    // Plays a one-shot effect by name through the locator's audio tool, the clip released afterwards.
    virtual void PlaySound(const std::string& clipName);

    platform::Ref<platform::Button> _acceptButton;
    platform::Ref<platform::TextGraphic> _title;
    platform::Ref<platform::TextGraphic> _message;
    OpenCloseEvent _onAcceptButton;
};

// A modal with a close button whose presses less than 0.3 s apart count once.
class ModalWithClosePopup : public ModalPopup {
public:
    static constexpr float CloseDebounceSeconds = 0.3f;
    // Time since the scene loaded of the last accepted close press; -1 before the first.
    float waitToClose = -1;

    void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
    virtual void OnCloseButton();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<platform::Button> _closeButton;
    OpenCloseEvent _onCloseButton;
};

}  // namespace Brackenfold::CentrilizedManager

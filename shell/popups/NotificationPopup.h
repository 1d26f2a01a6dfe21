#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "shell/popups/AlertPopup.h"

namespace platform {
class Image;
class Sprite;
}

namespace Brackenfold::CentrilizedManager {

// Implemented by whoever configures a notification: told when the notification is done.
class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;
};

// How a notification's accept button behaves.
enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

// What a notification shows and who it reports to.
struct NotificationData {
    std::string localizedText;
    platform::Sprite* icon = nullptr;
    float waitTime = 0;
    IPopupHandler* command = nullptr;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

// An alert with an icon whose accept button appears, or whose handler is told, after a wait.
class NotificationPopup : public AlertPopup {
public:
    IPopupHandler* CallerCommand() const;
    void Configure(const NotificationData& data);

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine ShowAcceptButtonAfter(float seconds);
    platform::Routine FinishAfter(float seconds);
    void SetAcceptButtonActive(bool active);

    platform::Ref<platform::Image> iconRenderer;
    IPopupHandler* callerCommand = nullptr;
    // Set when the handler is an engine object, so that a destroyed one is never called.
    platform::Ref<platform::Object> _callerObject;
};

}  // namespace Brackenfold::CentrilizedManager

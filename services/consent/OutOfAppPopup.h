#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The accept-or-cancel panel shown before the player leaves the app (a store page, a mail): the caller's
// action runs only on accept.
class OutOfAppPopup : public platform::Behaviour {
public:
    std::function<void()> callback;
    platform::Ref<platform::GameObject> panel;

    // Remembers the action, puts this object last among its siblings (drawn above them) and shows the panel.
    void Show(std::function<void()> onAccept);
    // Runs the action when one is set, then hides the panel.
    void Accept();
    // Hides the panel; the action does not run.
    void Cancel();

    void Deserialize(platform::SceneReader& reader) override;
};

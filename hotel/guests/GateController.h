#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Wadewell {

// Switches a gate's sprite between open and closed.
class GateController : public platform::Behaviour {
public:
    void OpenGate();
    void CloseGate();
    // "_renderer" (path), "_openSprite", "_closedSprite" (sprites).
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::SpriteRenderer> _renderer;
    platform::Ref<platform::Sprite> _openSprite;
    platform::Ref<platform::Sprite> _closedSprite;
};

// A scene list of guest objects with a random pick.
class GuestsManager : public platform::Behaviour {
public:
    // A uniform pick; null when the list is empty.
    platform::GameObject* GetRandomGuest() const;
    // "_availableGuests" (paths).
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<platform::GameObject>> _availableGuests;
};

}  // namespace Wadewell

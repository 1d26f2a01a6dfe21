#pragma once
#include <vector>

#include "economy/cooldowns/IRushable.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven {

class Cooldown;

// Shows a rushable's cooldown: its idle objects while idle, its cooling objects and the time left
// (refreshed every 0.2 s) while cooling; a tap opens the rush popup. Does nothing until initialized.
//
// Scene data: {"type": "CooldownView", "_txtTimer": path of a text, "_idleObjects": [paths],
// "_cooldownObjects": [paths], "_rushable": an IRushable data asset (optional)}. A tap binds
// OnCooldownClicked.
class CooldownView : public platform::Behaviour {
public:
    static constexpr float TimerRefreshSeconds = 0.2f;

    void Initialize(IRushable* rushable);
    void OnStatusChanged(Cooldown& cooldown);
    void OnCooldownClicked();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Follow();
    static void SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active);
    platform::Routine UpdateTimer();

    platform::InterfaceRef<IRushable> _rushable;
    platform::Ref<platform::TextGraphic> _txtTimer;
    std::vector<platform::Ref<platform::GameObject>> _idleObjects;
    std::vector<platform::Ref<platform::GameObject>> _cooldownObjects;
    platform::Listening _statusChanged;
    platform::Coroutine _timerRoutine;
    // The cooldown listened to, kept alive while listened to: its owner may replace it.
    std::shared_ptr<Cooldown> _listened;
};

}  // namespace Fennmoor::Nookhaven

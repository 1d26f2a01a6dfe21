/*
 * Declares a two-state control and the group that coordinates several of them. The two refer to
 * each other: a toggle holds its group and joins or leaves its list, and the group calls back into
 * the toggle's setters. Membership follows the toggle's enabled state, so a disabled toggle does
 * not count as on for its group.
 */
#pragma once
#include <vector>

#include "platform/ui/Selectable.h"

namespace platform {

// Declared ahead because Toggle refers to the group before its definition below.
class ToggleGroup;

// An on/off control; its graphic (a check mark) shows while on. A group keeps at most one on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    SceneEvent<bool>& onValueChanged() { return _onValueChanged; }
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic();
    // A toggle starts on unless the scene or code says otherwise.
    bool _isOn = true;
    SceneEvent<bool> _onValueChanged;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns the other toggles off (with their notices unless asked not to).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void Deserialize(SceneReader& reader) override;

private:
    // In order of registration, which decides what GetFirstActiveToggle returns. Entries can be
    // empty, so loops test each reference before using it.
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace platform

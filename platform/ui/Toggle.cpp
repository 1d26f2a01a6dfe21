/*
 * Switches an on/off state and lets a group keep its members exclusive. Clicks and submits pass
 * the interactable check and then reach Set, as calls from code do directly. Set changes the flag,
 * consults the group, updates the graphic and notifies last. The group turns other members off
 * through their own setters, so their graphics and events follow the same path.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Graphic.h"

namespace platform {

NH_REGISTER_COMPONENT(Toggle);
NH_REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group first keeps the toggle out of two lists at once. An inactive toggle
    // just stores the new group and registers in OnEnable.
    if (_group) _group->UnregisterToggle(this);
    _group = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (_isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    // The flag changes before the group is told. Members being switched off then find this toggle
    // on in AnyTogglesOn and are allowed to stay off.
    _isOn = value;
    if (_group && _group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Turning off the last active member is undone when the group forbids it: the flag goes to
        // false, AnyTogglesOn finds nothing, and the flag returns to true.
        if (_isOn || (!_group->AnyTogglesOn() && !_group->allowSwitchOff())) {
            _isOn = true;
            _group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) {
        _group->RegisterToggle(this);
        // Joining while on switches the others off without raising their events.
        if (_isOn) _group->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (_group) _group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Deserialize(SceneReader& r) {
    Selectable::Deserialize(r);
    r.Read("isOn", _isOn);
    r.ReadRef("group", _group);
    r.ReadRef("graphic", _graphic);
    r.ReadEvent("onValueChanged", _onValueChanged);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : _toggles)
        if (r.Get() == t) return;
    _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Empty references are swept out along with the toggle that leaves.
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Works on a copy because a callback may register or unregister toggles, which would
    // invalidate a loop over the member list.
    auto toggles = _toggles;
    for (auto& r : toggles) {
        if (!r || r.Get() == t) continue;
        if (sendCallback) r->SetIsOn(false);
        else r->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : _toggles)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles)
        if (r && r->isOn()) out.push_back(r.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = _allowSwitchOff;
    // Lifted for the loop, as Set would otherwise turn the last member back on; the old setting is
    // restored afterwards.
    _allowSwitchOff = true;
    auto toggles = _toggles;
    for (auto& r : toggles) {
        if (!r) continue;
        if (sendCallback) r->SetIsOn(false);
        else r->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = old;
}

void ToggleGroup::Deserialize(SceneReader& r) { r.Read("allowSwitchOff", _allowSwitchOff); }

}  // namespace platform

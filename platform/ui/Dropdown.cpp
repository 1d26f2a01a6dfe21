/*
 * Holds a list of options, the selected index and whether the list is open. Both value setters go
 * through Set, which clamps, updates the caption and then tells the listeners; changes to the
 * options refresh the caption directly. Clicks and submits switch the open state, and OnSelectItem
 * picks from the open list and closes it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform {

NH_REGISTER_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (auto& o : options) _options.push_back(std::move(o));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Back to the value of an empty dropdown, without signalling the listeners.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. Clamping comes before the comparison, so
    // asking for 7 while 2 is selected is no change.
    int next = _options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(_options.size()) - 1);
    if (next == _value) return;
    _value = next;
    // The caption is refreshed before the listeners run, so they already see the new option shown.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = _options.empty() ? nullptr : &_options[static_cast<size_t>(std::clamp(_value, 0, static_cast<int>(_options.size()) - 1))];
    if (TextGraphic* caption = _captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        // Disabled when there is no sprite, as an enabled image would still draw a blank
        // rectangle.
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || _expanded) return;
    _expanded = true;
}

void Dropdown::Hide() { _expanded = false; }

void Dropdown::OnSelectItem(int index) {
    if (!_expanded) return;
    // An index outside the options changes nothing, but the list still closes.
    if (index >= 0 && index < static_cast<int>(_options.size())) SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (_expanded) Hide();
    else Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Deserialize(SceneReader& r) {
    Selectable::Deserialize(r);
    if (const nlohmann::json* list = r.Raw("options")) {
        if (list->is_array()) {
            // Options from the scene replace the present ones; data that is not a list leaves them
            // untouched.
            _options.clear();
            for (const auto& o : *list) {
                OptionData option;
                if (o.is_string()) {
                    option.text = o.get<std::string>();
                } else if (o.is_object()) {
                    if (o.contains("text") && o["text"].is_string()) option.text = o["text"].get<std::string>();
                    if (o.contains("image") && o["image"].is_string() && !o["image"].get<std::string>().empty())
                        option.image = Sprite::Find(o["image"].get<std::string>());
                } else {
                    Log::Error("[Dropdown] An option of \"" + Name() + "\" is neither a text nor an object; skipped.");
                    // Skipped entries take no index, so later options move up by one.
                    continue;
                }
                _options.push_back(std::move(option));
            }
        } else {
            Log::Error("[Dropdown] The options of \"" + Name() + "\" are not a list.");
        }
    }
    int v;
    // Read after the options, since the value is clamped to their count. The caption is not
    // refreshed here; Start does that.
    if (r.Read("value", v)) _value = _options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(_options.size()) - 1);
    r.ReadRef("captionText", _captionText);
    r.ReadRef("captionImage", _captionImage);
    r.ReadEvent("onValueChanged", _onValueChanged);
}

}  // namespace platform

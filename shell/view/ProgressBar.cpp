/*
 * Shows a value on a slider or as an image's fill, and can switch the colour of the drawn part
 * when the value is full. SetValue is also registered by name with the component registry.
 */
#include "shell/view/ProgressBar.h"

#include "platform/render2d/RenderReaders.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::View {

NH_REGISTER_COMPONENT(ProgressBar);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("ProgressBar", "SetValue", &ProgressBar::SetValue); });

void ProgressBar::SetValue(float value) {
    if (_useSlider) {
        if (_slider) _slider->SetValue(value);
    } else if (_image) {
        _image->SetFillAmount(value);
    }
    if (!_changeColorOnFull) return;
    platform::Image* tinted = _useSlider ? _fillColor.Get() : _image.Get();
    // The colour is set on each call, so a bar that falls from 1 to 0.9 returns to the default
    // colour.
    if (tinted) tinted->SetColor(value >= 1 ? _fullColor : _defaultColor);
}

void ProgressBar::Deserialize(platform::SceneReader& reader) {
    reader.Read("_useSlider", _useSlider);
    reader.ReadRef("_slider", _slider);
    reader.ReadRef("_fillColor", _fillColor);
    reader.ReadRef("_image", _image);
    reader.Read("_changeColorOnFull", _changeColorOnFull);
    platform::ReadColor(reader, "_defaultColor", _defaultColor);
    platform::ReadColor(reader, "_fullColor", _fullColor);
}

}  // namespace Fennmoor::View

#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace Fennmoor::View {

// A fill bar for a value from 0 to 1, drawn by a slider or by an image's fill amount, optionally
// switching to a full colour once the value reaches 1.
class ProgressBar : public platform::Behaviour {
public:
    bool _useSlider = false;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Image> _fillColor;  // the slider's fill image
    platform::Ref<platform::Image> _image;
    bool _changeColorOnFull = false;
    platform::Color _defaultColor = platform::Color::white();
    platform::Color _fullColor = platform::Color::white();

    void SetValue(float value);
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Fennmoor::View

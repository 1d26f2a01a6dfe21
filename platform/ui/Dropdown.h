#pragma once
#include <string>
#include <vector>

#include "platform/render2d/Sprite.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

// A list of options with one selected; a tap opens the list and a tap on an option picks it.
// onValueChanged fires only when the selected index really changes.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> options);
    void ClearOptions();
    // Kept within the options (0 when there are none).
    int value() const { return _value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    SceneEvent<int>& onValueChanged() { return _onValueChanged; }
    TextGraphic* captionText() const { return _captionText.Get(); }
    void SetCaptionText(TextGraphic* t) { _captionText = t; RefreshShownValue(); }
    Image* captionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* i) { _captionImage = i; RefreshShownValue(); }
    void RefreshShownValue();

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide();
    // A tap on an option of the open list: selects it and closes the list.
    void OnSelectItem(int index);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override { Hide(); }
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    // Selectable fields and "options" (each a text or {"text": .., "image": "Atlases/Icons[Coin]"}),
    // "value", "captionText", "captionImage", "onValueChanged".
    void Deserialize(SceneReader& reader) override;

private:
    void Set(int v, bool notify);
    std::vector<OptionData> _options;
    int _value = 0;
    bool _expanded = false;
    SceneEvent<int> _onValueChanged;
    Ref<TextGraphic> _captionText;
    Ref<Image> _captionImage;
};

}  // namespace platform

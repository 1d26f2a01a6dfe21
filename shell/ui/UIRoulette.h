#pragma once
#include <functional>
#include <vector>

#include "platform/engine/SceneEvent.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/ui/RectTransform.h"

namespace Fennmoor::View {

// A vertical slot reel of UI items inside a frame. A spin moves every item down by a distance that
// follows a curve over a fixed time; an item leaving the frame at the bottom moves to the top of the
// stack, so the reel seems endless. When the time is up the item in the middle of the index pair is
// reported. The caller decides what the items show and what the reported one means.
class UIRoulette : public platform::Behaviour {
public:
    // The order of a rectangle's world corners.
    enum class Corner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

    platform::SceneEvent<> SpinStarted;
    platform::SceneEvent<> SpinFinished;  // after the item was reported

    std::vector<platform::Ref<platform::RectTransform>> _items;  // from the top of the reel to the bottom
    platform::Ref<platform::RectTransform> _frame;
    int _spins = 1;
    float _spinDuration = 1;
    platform::AnimationCurve _spinCurve;  // covered fraction (0 to 1) over normalized time
    float _separation = 0;                // measured on Start when there are two items or more

    std::vector<platform::Ref<platform::RectTransform>>& Items() { return _items; }
    int MinItemIndex() const { return _minItemIndex; }
    int MaxItemIndex() const { return _maxItemIndex; }

    // Starts a spin; `itemSelected` (may be empty) receives the reported item's object.
    void Spin(std::function<void(platform::GameObject*)> itemSelected);
    void TestSpin() { Spin(nullptr); }

    static platform::Vector2 GetItemCorner(const platform::RectTransform* item, Corner corner);
    // 0 when value >= length, length - 1 when value < 0, else value.
    static int RepeatNumber(int value, int length);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine SpinRoutine(std::function<void(platform::GameObject*)> itemSelected);
    void WrapLowestItem();

    float _minFramePosition = 0;
    int _minItemIndex = 0;
    int _maxItemIndex = 0;
};

}  // namespace Fennmoor::View

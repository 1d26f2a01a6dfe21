#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/system/TimeSpan.h"

namespace platform {
class Canvas;
class CanvasGroup;
class GameObject;
class LineGraphic;
class TextGraphic;
class InputField;
class Toggle;
}  // namespace platform

// One touch marker: cross lines through the touch across the whole canvas, a pointer on it and its
// coordinates. It fades out in 1/6 s once the finger lifts.
class TouchPoint : public platform::Behaviour {
public:
    platform::Ref<platform::LineGraphic> Line;
    platform::Ref<platform::GameObject> Pointer;
    platform::Ref<platform::GameObject> Text;
    bool visible = false;
    platform::Coroutine Fade;
    platform::Ref<platform::CanvasGroup> CanvasG;

    // `touchPoint` is measured from the canvas's lower left corner; screenW and screenH are the canvas's
    // half width and half height.
    void SetPoint(float screenW, float screenH, platform::Vector2 touchPoint, bool OnlyPointers);
    void SetCrossColor(platform::Color color);
    void Desapair();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine FadeOut();
};

// The testers' pointer overlay: the resolution and frame-rate line, and a marker on every touch. Hidden at
// start; `SetActive` toggles it.
class PointerInput : public platform::Behaviour {
public:
    static inline platform::Ref<PointerInput> Instance;

    std::array<platform::Color, 10> crossColors{{
        {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 1, 0, 1},
        {0.5f, 0.5f, 0.5f, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1},
    }};
    platform::Ref<platform::GameObject> CrossPointer;
    std::vector<platform::Ref<TouchPoint>> Lines;
    bool OnlyPointers = false;
    platform::Ref<platform::Canvas> canvas;
    std::vector<int> fingers;
    float screenH = 0;
    float screenW = 0;
    float Base = 1;
    platform::Ref<platform::TextGraphic> txtFps;
    float updateRateSeconds = 4;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;

    // Shows the overlay when `Status` is true, hides it otherwise. Without an overlay (none in the scene,
    // or before its start) it logs and does nothing.
    static void SetActive(bool Status, bool OnlyPointers);
    // Whether the overlay is shown now.
    static bool Shown();
    // The resolution and frame-rate line for a frame rate.
    static std::string FpsLine(float fps);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    TouchPoint* MarkerFor(int fingerId);
};

// The testers' clock overlay: the game time with its debug offset; the hours field sets the offset.
class TimeDebug : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> DateTimeUI;
    platform::Ref<platform::TextGraphic> DateTime;
    platform::Ref<platform::InputField> OverwritenHours;
    platform::Ref<platform::Toggle> checkTimer;

    // The game time in "yyyy/MM/dd HH:mm:ss" and the offset in parentheses.
    static std::string ClockLine();
    // The offset's part of the line: " (+02:00:00)", " (1.00:00:00)", " (-03:00:00)".
    static std::string OffsetText(platform::TimeSpan offset);
    void OverwriteHours();
    void OverwriteHours(const std::string& text);
    void ShowTimer(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::EventHandle _toggleHandle;
};

/*
 * Draws touch markers, a frame-rate line and a game clock over the screen. PointerInput measures
 * its canvas in Start, and in LateUpdate gives each finger a TouchPoint, converting screen pixels
 * to canvas units before placing it. Markers are kept and reused by finger ID, and they fade
 * instead of being destroyed. TimeDebug is independent of both: it writes the clock line each
 * fixed step and passes typed hours on to NTimeManager as the offset.
 */
#include "qa/menu/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/system/Culture.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LineGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using platform::Log;
using platform::Vector2;

// ---- TouchPoint ----

void TouchPoint::Start() {
    CanvasG = GetComponent<platform::CanvasGroup>();
    if (CanvasG) CanvasG->SetAlpha(1);
}

void TouchPoint::SetPoint(float screenW, float screenH, Vector2 touchPoint, bool OnlyPointers) {
    // MarkerFor creates a marker and LateUpdate places it straight away, so this may run before
    // Start has found the group.
    if (!CanvasG) CanvasG = GetComponent<platform::CanvasGroup>();
    if (!visible) {
        // A fade still running from the last touch would go on lowering the alpha under the new
        // finger.
        if (Fade.Valid()) StopCoroutine(Fade);
        Fade = {};
        visible = true;
        if (CanvasG) CanvasG->SetAlpha(1);
    }
    const float x = touchPoint.x, y = touchPoint.y;
    if (Line) {
        Line->gameObject()->SetActive(!OnlyPointers);
        // The first two points span the canvas horizontally at the touch's height, the last two
        // vertically at its x, measured from the canvas centre.
        if (!OnlyPointers) Line->SetPoints({{screenW, y - screenH}, {-screenW, y - screenH}, {x - screenW, screenH}, {x - screenW, -screenH}});
    }
    // Moves the origin from the lower left corner to the centre: on an 800 x 600 canvas the half
    // sizes are 400 and 300, so a touch at (100, 50) becomes (-300, -250).
    const Vector2 centred{x - screenW, y - screenH};
    if (Pointer) {
        if (auto* rect = Pointer->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition(centred);
        else Pointer->transform()->SetLocalPosition({centred.x, centred.y, 0});
    }
    if (Text) {
        Text->SetActive(!OnlyPointers);
        if (auto* label = Text->GetComponent<platform::TextGraphic>())
            label->SetText(platform::ToString(centred.x, "0.#") + " X " + platform::ToString(centred.y, "0.#"));
    }
}

void TouchPoint::SetCrossColor(platform::Color color) {
    if (Line) Line->SetColor(color);
}

void TouchPoint::Desapair() {
    // LateUpdate calls this every frame for each finger that is not down; the flag lets only the
    // first call start a fade.
    if (!visible) return;
    visible = false;
    Fade = StartCoroutine(FadeOut());
}

platform::Routine TouchPoint::FadeOut() {
    float t = 0;
    while (CanvasG && CanvasG->alpha() > 0) {
        co_await platform::NextFrame{};
        // The group may have been destroyed while the routine waited for the frame.
        if (!CanvasG) co_return;
        // At 60 frames a second t grows by 0.1 a frame, so the marker is gone after about ten
        // frames.
        t += platform::Time::deltaTime() * 6;
        CanvasG->SetAlpha(std::max(0.0f, 1 - t));
    }
}

void TouchPoint::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("Line", Line);
    reader.ReadRef("Pointer", Pointer);
    reader.ReadRef("Text", Text);
}

// ---- PointerInput ----

void PointerInput::Start() {
    gameObject()->SetActive(false);
    platform::Transform* parent = transform()->parent();
    canvas = parent ? platform::Canvas::Of(parent->gameObject()) : nullptr;
    auto* rect = canvas ? canvas->GetComponent<platform::RectTransform>() : nullptr;
    // Without a canvas rectangle the screen's pixel size stands in, which makes Base 1.
    const float height = rect ? rect->rect().height : static_cast<float>(platform::Screen::height());
    const float width = rect ? rect->rect().width : static_cast<float>(platform::Screen::width());
    screenH = height / 2;
    screenW = width / 2;
    // Canvas units per screen pixel, used for both axes: a canvas height of 1080 on a screen 2160
    // pixels high gives 0.5, so a touch at y 1000 lands at 500.
    Base = platform::Screen::height() > 0 ? height / static_cast<float>(platform::Screen::height()) : 1;
    Log::Info("[PointerInput] canvas height " + platform::ToString(height) + ", screen height " + std::to_string(platform::Screen::height()));
    // Set last, so SetActive finds an overlay only once its measurements are done.
    Instance = this;
}

void PointerInput::OnDestroy() {
    // An overlay that has since taken over the slot is left in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void PointerInput::SetActive(bool Status, bool onlyPointers) {
    PointerInput* overlay = Instance.Get();
    Log::Info(std::string("[PointerInput] Instance: ") + (overlay ? overlay->gameObject()->Name() : "null"));
    if (!overlay) {
        Log::Error("[PointerInput] There is no pointer overlay in the scene (or it has not started); nothing to show.");
        return;
    }
    if (overlay->txtFps) overlay->txtFps->gameObject()->SetActive(true);
    overlay->gameObject()->SetActive(Status);
    overlay->OnlyPointers = onlyPointers;
}

bool PointerInput::Shown() { return Instance && Instance->gameObject()->activeSelf(); }

std::string PointerInput::FpsLine(float fps) {
    // Rounds to one decimal before formatting: 59.94 becomes 599.4, then 599, then 59.9.
    const double rounded = std::nearbyint(static_cast<double>(fps) * 10) / 10;
    return std::to_string(platform::Screen::width()) + " x " + std::to_string(platform::Screen::height()) + " @ " +
           platform::ToString(static_cast<double>(platform::Screen::refreshRate())) + "Hz " + platform::ToString(rounded, "0.0") + " FPS";
}

void PointerInput::Update() {
    ++frameCount;
    // Unscaled time keeps the measured rate right when the game's time scale changes.
    dt += platform::Time::unscaledDeltaTime();
    // Despite its name, updateRateSeconds is used as updates per second: 4 gives a window of 0.25
    // s.
    const float period = 1.0f / updateRateSeconds;
    if (dt > period) {
        fps = static_cast<float>(frameCount) / dt;
        // Only the window is taken off, so the surplus counts towards the next one: 15 frames in
        // 0.26 s show about 57.7 and carry over 0.01 s.
        dt -= period;
        frameCount = 0;
    }
    if (txtFps) txtFps->SetText(FpsLine(fps));
}

TouchPoint* PointerInput::MarkerFor(int fingerId) {
    // fingers[i] owns Lines[i]. An entry whose marker is gone is passed over, and a new pair is
    // appended for that finger.
    for (size_t i = 0; i < fingers.size() && i < Lines.size(); ++i)
        if (fingers[i] == fingerId && Lines[i]) return Lines[i].Get();
    if (!CrossPointer) return nullptr;
    platform::GameObject* made = platform::Instantiate(CrossPointer.Get(), transform());
    made->SetActive(true);
    auto* marker = made->GetComponent<TouchPoint>();
    if (!marker) {
        Log::Error("[PointerInput] The marker template has no TouchPoint.");
        Destroy(made);
        return nullptr;
    }
    // The modulo keeps any finger ID inside the ten colours, so finger 12 takes the colour at
    // index 2.
    marker->SetCrossColor(crossColors[static_cast<size_t>(std::abs(fingerId)) % crossColors.size()]);
    // Both lists grow together, and only for a usable marker, which keeps their indices paired.
    Lines.emplace_back(marker);
    fingers.push_back(fingerId);
    return marker;
}

// After every frame: a marker on each finger that touched, placed where it is; lifted fingers fade.
void PointerInput::LateUpdate() {
    std::vector<int> down;
    for (const platform::Touch& touch : platform::Input::touches()) {
        TouchPoint* marker = MarkerFor(touch.fingerId);
        if (!marker) continue;
        // A tap that began and ended within the frame still shows where it landed, then fades.
        marker->SetPoint(screenW, screenH, {touch.position.x * Base, touch.position.y * Base}, OnlyPointers);
        if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) marker->Desapair();
        else down.push_back(touch.fingerId);
    }
    // Catches fingers that left the touch list without an Ended or Canceled phase.
    for (size_t i = 0; i < fingers.size() && i < Lines.size(); ++i)
        if (Lines[i] && std::find(down.begin(), down.end(), fingers[i]) == down.end()) Lines[i]->Desapair();
}

void PointerInput::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("CrossPointer", CrossPointer);
    reader.ReadRef("txtFps", txtFps);
    reader.Read("OnlyPointers", OnlyPointers);
    reader.Read("updateRateSeconds", updateRateSeconds);
}

// ---- TimeDebug ----

std::string TimeDebug::OffsetText(platform::TimeSpan offset) {
    // The plus depends on the hours part alone: two hours get it, while thirty minutes do not.
    return std::string(" (") + (offset.Hours() >= 1 ? "+" : "") + offset.ToString() + ")";
}

std::string TimeDebug::ClockLine() {
    using Brackenfold::TimeManager::NTimeManager;
    return NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss", platform::CultureInfo::Invariant()) +
           OffsetText(NTimeManager::OverwrittenTime());
}

void TimeDebug::OnEnable() {
    if (!checkTimer) return;
    // Matches the toggle to the clock's visibility without calling ShowTimer.
    checkTimer->SetIsOnWithoutNotify(DateTimeUI && DateTimeUI->gameObject()->activeSelf());
    // Removing the old handle first keeps repeated enabling from stacking listeners.
    checkTimer->onValueChanged().RemoveListener(_toggleHandle);
    // The captured reference is tested on each call, so a call after this component is destroyed
    // does nothing.
    _toggleHandle = checkTimer->onValueChanged().AddListener([self = platform::Ref<TimeDebug>(this)](bool value) {
        if (self) self->ShowTimer(value);
    });
}

void TimeDebug::OnDisable() {
    if (checkTimer) checkTimer->onValueChanged().RemoveListener(_toggleHandle);
}

void TimeDebug::ShowTimer(bool value) {
    if (DateTimeUI) DateTimeUI->gameObject()->SetActive(value);
}

void TimeDebug::FixedUpdate() {
    if (!DateTimeUI && !DateTime) return;
    const std::string line = ClockLine();
    if (DateTimeUI) DateTimeUI->SetText(line);
    if (DateTime) DateTime->SetText(line);
}

void TimeDebug::OverwriteHours() { OverwriteHours(OverwritenHours ? OverwritenHours->text() : std::string()); }

void TimeDebug::OverwriteHours(const std::string& text) {
    Log::Info("[TimeDebug] " + text);
    const std::optional<int32_t> hours = platform::TryParseInt(text);
    // Text that is no whole number leaves the current offset alone; "-3" is accepted and sets the
    // offset to minus three hours.
    if (!hours) return;
    Log::Info("[TimeDebug] " + std::to_string(*hours));
    Brackenfold::TimeManager::NTimeManager::OverwriteCurrentTime(platform::TimeSpan::FromHours(static_cast<double>(*hours)));
}

void TimeDebug::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("DateTimeUI", DateTimeUI);
    reader.ReadRef("DateTime", DateTime);
    reader.ReadRef("OverwritenHours", OverwritenHours);
    reader.ReadRef("checkTimer", checkTimer);
}

NH_REGISTER_COMPONENT(TouchPoint);
NH_REGISTER_COMPONENT(PointerInput);
NH_REGISTER_COMPONENT(TimeDebug);
NH_STATIC_INIT(+[] {
    // The cast picks the overload without parameters, which takes its text from the hours field.
    platform::ComponentRegistry::RegisterMethod("TimeDebug", "OverwriteHours", static_cast<void (TimeDebug::*)()>(&TimeDebug::OverwriteHours));
});

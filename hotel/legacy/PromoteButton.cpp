/*
 * Turns completed clicks into a growing fill and raises PromoteCompleted when it reaches 1. The
 * queue's CountChanged and the button's release and click all end in CheckQueue, which picks
 * pressed or idle sprites by whether the queue has room. _currentPromoteStatus holds the progress,
 * _isFull remembers that the last check found no room, and TweenFills moves the fill images to
 * match.
 */
#include "hotel/legacy/PromoteButton.h"

#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace Bogstead {

NH_REGISTER_COMPONENT_AS(Bogstead::PromoteButton, "Bogstead.PromoteButton");

namespace {
void RegisterPromoteButtonMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("Bogstead.PromoteButton", "OnButtonPressed", &PromoteButton::OnButtonPressed);
    R::RegisterMethod("Bogstead.PromoteButton", "OnButtonReleased", &PromoteButton::OnButtonReleased);
    R::RegisterMethod("Bogstead.PromoteButton", "OnClickCompleted", &PromoteButton::OnClickCompleted);
}
NH_STATIC_INIT(RegisterPromoteButtonMethods);
}  // namespace

void PromoteButton::Awake() {
    if (_spawnQueue) Listen(_spawnQueue->CountChanged, [this] { CheckQueue(); });
}

// A missing queue counts as full, so clicks then add nothing.
bool PromoteButton::QueueHasSpace() const { return _spawnQueue && _spawnQueue->HasAvailableSpace(); }

void PromoteButton::OnButtonPressed() {
    ShowSprites(_pressedSpriteBackground.Get(), _pressedSpritedFill.Get());
}

void PromoteButton::OnButtonReleased() { CheckQueue(); }

void PromoteButton::OnClickCompleted() {
    if (QueueHasSpace()) {
        // The divisor is a float, so the fraction is kept: with 5 needed clicks each adds 0.2, and
        // the fifth brings the status to 1.
        _currentPromoteStatus += 1 / _neededClicksToComplete;
        ClickCompleted.Invoke();
        if (_currentPromoteStatus >= 1) {
            PromoteCompleted.Invoke();
            _currentPromoteStatus = 0;
            // With 5 needed clicks the fills last headed for 0.8, so they are set to 1 first and
            // then emptied.
            TweenFills(0, CompletionDuration, 1);
        } else {
            TweenFills(_currentPromoteStatus, FillDuration);
        }
    }
    // Listeners above may have taken the last room; this check then replaces the emptying fill
    // with a full one.
    CheckQueue();
}

void PromoteButton::CheckQueue() {
    if (!QueueHasSpace()) {
        _isFull = true;
        ShowSprites(_pressedSpriteBackground.Get(), _pressedSpritedFill.Get());
        TweenFills(1, FillDuration);
        return;
    }
    ShowSprites(_idleSpriteBackground.Get(), _idleSpriteFill.Get());
    // Only a return from full empties the fills and drops the clicks counted before; otherwise a
    // running fill tween is left alone.
    if (_isFull) {
        _currentPromoteStatus = 0;
        TweenFills(0, FillDuration);
    }
    _isFull = false;
}

void PromoteButton::ShowSprites(platform::Sprite* background, platform::Sprite* fill) {
    for (auto& image : _backgroundImages)
        if (image) image->SetSprite(background);
    for (auto& image : _fillImages)
        if (image) image->SetSprite(fill);
}

void PromoteButton::TweenFills(float end, float duration, float start) {
    for (auto& fill : _fillImages) {
        if (!fill) continue;
        platform::Tweens::Kill(fill.Get());
        // Zero is a valid start, so a negative value means to go on from the current amount.
        if (start >= 0) fill->SetFillAmount(start);
        platform::Tweens::FillAmount(fill.Get(), end, duration).SetEase(platform::Ease::InOutSine);
    }
}

void PromoteButton::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("_backgroundImages", _backgroundImages);
    reader.ReadRefs("_fillImages", _fillImages);
    reader.ReadRef("_spawnQueue", _spawnQueue);
    reader.Read("_neededClicksToComplete", _neededClicksToComplete);
    platform::ReadSprite(reader, "_idleSpriteBackground", _idleSpriteBackground);
    platform::ReadSprite(reader, "_idleSpriteFill", _idleSpriteFill);
    platform::ReadSprite(reader, "_pressedSpriteBackground", _pressedSpriteBackground);
    platform::ReadSprite(reader, "_pressedSpritedFill", _pressedSpritedFill);
    reader.ReadEvent("PromoteCompleted", PromoteCompleted);
    reader.ReadEvent("ClickCompleted", ClickCompleted);
}

}  // namespace Bogstead

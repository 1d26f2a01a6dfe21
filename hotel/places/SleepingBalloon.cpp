/*
 * Shares a fixed set of icons among sleepers: Start fills the free list, AddGuest takes from its
 * front and RemoveGuest returns to its back. Sleepers are kept in arrival order, and the first of
 * them is the one rearranged when another comes or goes. Moves and scales are tweens on an icon's
 * transform while fades are tweens on its renderer, so the two kinds are stopped and restarted
 * separately.
 */
#include "hotel/places/SleepingBalloon.h"

#include <algorithm>

#include "platform/engine/SceneReader.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/view/TweenGroup.h"
#include "shell/view/TweenUtilities.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(SleepingBalloon);

using platform::Ease;
using platform::Tweens;

namespace {
constexpr float kIconTime = 0.2f;

platform::Vector3 At(platform::Vector2 p) { return {p.x, p.y, 0}; }
}  // namespace

// Until this has run the free list is empty, so a guest added earlier gets no icon.
void SleepingBalloon::Start() {
    if (_tweenGroup) _tweenGroup->TweenReveresImmediately();
    _availableIcons.clear();
    for (const auto& icon : _icons) {
        if (!icon) continue;
        _availableIcons.push_back(icon);
        icon->gameObject()->SetActive(false);
        icon->transform()->SetLocalPosition(At(_centerPosition));
        icon->transform()->SetLocalScale(platform::Vector3());
    }
}

platform::SpriteRenderer* SleepingBalloon::IconOf(IPlaceGuest* guest) const {
    for (const Sleeper& s : _currentGuests)
        if (s.guest == guest) return s.icon.Get();
    return nullptr;
}

void SleepingBalloon::Move(platform::SpriteRenderer* icon, platform::Vector2 position, float scale, Ease scaleEase) {
    platform::Transform* t = icon->transform();
    // One kill clears both the old move and the old scale, so it must come before the new pair; a
    // fade on the renderer goes on.
    Tweens::Kill(t);
    Tweens::LocalMove(t, At(position), kIconTime).SetEase(Ease::InOutSine);
    Tweens::Scale(t, scale, kIconTime).SetEase(scaleEase);
}

void SleepingBalloon::FadeIn(platform::SpriteRenderer* icon) {
    Tweens::Kill(icon);
    platform::Color c = icon->color();
    c.a = 0;
    icon->SetColor(c);
    Tweens::Fade(icon, 1, kIconTime);
}

void SleepingBalloon::AddGuest(IPlaceGuest* guest) {
    if (!guest || IconOf(guest)) return;
    if (_availableIcons.empty()) return;  // more sleepers than slots: this one shows no icon
    platform::Ref<platform::SpriteRenderer> icon = _availableIcons.front();
    _availableIcons.erase(_availableIcons.begin());
    icon->SetSprite(guest->SleepingIcon());
    icon->gameObject()->SetActive(true);
    if (_currentGuests.empty()) {
        if (_tweenGroup) _tweenGroup->Tween();
        Move(icon.Get(), _centerPosition, _bigScale, Ease::OutBack);
        FadeIn(icon.Get());
    } else {
        Move(icon.Get(), _rightPosition, _smallScale, Ease::OutBack);
        FadeIn(icon.Get());
        if (platform::SpriteRenderer* first = _currentGuests.front().icon.Get()) Move(first, _leftPosition, _smallScale, Ease::InOutBack);
    }
    // Added last, because the branches above read the list as it was before this guest: the second
    // sleeper finds one entry, goes right at 0.36 by default, and sends that entry left.
    _currentGuests.push_back({guest, icon});
    if (_bounceTween) _bounceTween->TweenAll();
}

void SleepingBalloon::RemoveGuest(IPlaceGuest* guest) {
    auto it = std::find_if(_currentGuests.begin(), _currentGuests.end(), [&](const Sleeper& s) { return s.guest == guest; });
    // Also the way out for a sleeper that found no free slot, as it was never listed.
    if (it == _currentGuests.end()) return;
    platform::Ref<platform::SpriteRenderer> icon = it->icon;
    _currentGuests.erase(it);
    if (!icon) return;
    // Free at once, though it still shrinks for 0.2 s. AddGuest may take it in that time, as Move
    // and FadeIn kill the running tweens first.
    _availableIcons.push_back(icon);
    Move(icon.Get(), _centerPosition, 0, Ease::InBack);
    Tweens::Kill(icon.Get());
    Tweens::Fade(icon.Get(), 0, kIconTime);
    // The leaver is already erased, so the front is a remaining sleeper: when the first of two
    // leaves, the second grows from 0.36 to 0.5 in the centre.
    if (_currentGuests.empty()) {
        if (_tweenGroup) _tweenGroup->TweenReversed();
    } else if (platform::SpriteRenderer* first = _currentGuests.front().icon.Get()) {
        Move(first, _centerPosition, _bigScale, Ease::InOutBack);
    }
}

void SleepingBalloon::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("_icons", _icons);
    reader.ReadRef("_tweenGroup", _tweenGroup);
    reader.ReadRef("_bounceTween", _bounceTween);
    reader.Read("_smallScale", _smallScale);
    reader.Read("_bigScale", _bigScale);
    reader.Read("_centerPosition", _centerPosition);
    reader.Read("_leftPosition", _leftPosition);
    reader.Read("_rightPosition", _rightPosition);
}

}  // namespace Wadewell

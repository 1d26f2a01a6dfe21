/*
 * Hands out spots to guests and remembers who holds which. A spot moves from the free list to the
 * held list in Take and back in Release. The queries prune first, so entries of destroyed guests
 * give their spots back before an answer is given. Reset fills the free list, so it has to run
 * before the first Take.
 */
#include "hotel/places/GuestSpots.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/system/Random.h"

namespace Wadewell {

platform::Object* PlaceGuestObject(IPlaceGuest* guest) { return dynamic_cast<platform::Object*>(guest); }

platform::Transform* PlaceGuestTransform(IPlaceGuest* guest) {
    auto* component = dynamic_cast<platform::Component*>(guest);
    return component && platform::IsAlive(component) ? component->transform() : nullptr;
}

IPlaceGuest* NearestNotScared(const std::vector<IPlaceGuest*>& guests, platform::Vector2 position) {
    IPlaceGuest* nearest = nullptr;
    // Starting at infinity lets the first guest at a finite distance win.
    float best = std::numeric_limits<float>::infinity();
    for (IPlaceGuest* guest : guests) {
        platform::Transform* t = PlaceGuestTransform(guest);
        // Testing the transform first keeps a null guest from being asked whether it is scared.
        if (!t || guest->IsScared()) continue;
        const float distance = platform::Vector2::Distance(platform::Vector2(t->position()), position);
        if (distance < best) {
            best = distance;
            nearest = guest;
        }
    }
    return nearest;
}

void GuestSpots::Reset(const std::vector<platform::Ref<platform::Transform>>& spots) {
    _held.clear();
    _available = spots;
}

// Works on mutable lists so that the const queries can call it.
void GuestSpots::Prune() const {
    for (auto it = _held.begin(); it != _held.end();) {
        if (it->guest) {
            ++it;
            continue;
        }
        _available.push_back(it->spot);
        // erase returns the entry after the removed one, so the iterator must not be advanced
        // again.
        it = _held.erase(it);
    }
}

bool GuestSpots::Holds(IPlaceGuest* guest) const {
    Prune();
    return guest && std::any_of(_held.begin(), _held.end(), [&](const Held& h) { return h.key == guest; });
}

platform::Transform* GuestSpots::Take(IPlaceGuest* guest) {
    // Holds prunes, so a destroyed guest's spot is back in the free list before that list is
    // tested for being empty.
    if (!guest || Holds(guest) || _available.empty()) return nullptr;
    const int index = platform::Random::Range(0, static_cast<int32_t>(_available.size()));
    platform::Ref<platform::Transform> spot = _available[static_cast<size_t>(index)];
    _available.erase(_available.begin() + index);
    // The reference tells Prune whether the guest still exists, while the raw pointer is what
    // lookups compare.
    _held.push_back({platform::InterfaceRef<IPlaceGuest>::FromObject(PlaceGuestObject(guest)), guest, spot});
    return spot.Get();
}

bool GuestSpots::Release(IPlaceGuest* guest) {
    Prune();
    auto it = std::find_if(_held.begin(), _held.end(), [&](const Held& h) { return h.key == guest; });
    if (!guest || it == _held.end()) return false;
    _available.push_back(it->spot);
    _held.erase(it);
    return true;
}

platform::Transform* GuestSpots::SpotOf(IPlaceGuest* guest) const {
    Prune();
    for (const Held& h : _held)
        if (h.key == guest) return h.spot.Get();
    return nullptr;
}

std::vector<IPlaceGuest*> GuestSpots::Guests() const {
    Prune();
    std::vector<IPlaceGuest*> guests;
    for (const Held& h : _held) guests.push_back(h.key);
    return guests;
}

int GuestSpots::Count() const {
    Prune();
    return static_cast<int>(_held.size());
}

int GuestSpots::FreeCount() const {
    Prune();
    return static_cast<int>(_available.size());
}

}  // namespace Wadewell

/*
 * Moves boats along a spline with one shared progress value. Start finds the spline, sizes the
 * offsets and listens for level changes, UpdateBoats decides which boats are out and their
 * offsets, and Update advances the progress and places them.
 */
#include "hotel/places/LazyRiverPath.h"

#include <algorithm>
#include <cmath>

#include "economy/furniture/FurnitureData.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Spline.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT(LazyRiverPath);

float LazyRiverPath::Speed() const {
    if (_speedByLevel.empty() || !_furniture) return 0;
    // With two speeds, level 2 and above read index 1.
    const int level = std::clamp(_furniture->CurrentLevel(), 0, static_cast<int>(_speedByLevel.size()) - 1);
    return _speedByLevel[static_cast<size_t>(level)];
}

void LazyRiverPath::Start() {
    _spline = _splineContainer ? _splineContainer->GetComponent<platform::SplineContainer>() : nullptr;
    if (!_spline) platform::Log::Error("[LazyRiverPath] " + Name() + " has no path to carry its boats along.");
    if (!_furniture) platform::Log::Error("[LazyRiverPath] " + Name() + " has no river furniture; no boat goes out.");
    // UpdateBoats writes one offset per boat by index, so the list must have its size before the
    // first call.
    _offsets.assign(_boats.size(), 0.0f);
    if (_furniture) Listen(_furniture->LevelChanged, [this](Fennmoor::Nookhaven::FurnitureData&) { UpdateBoats(); });
    UpdateBoats();
    _progress = platform::Random::Range(0.0f, 1.0f);
}

void LazyRiverPath::UpdateBoats() {
    const int n = _furniture ? std::max(0, _furniture->CurrentLevelValue()) : 0;
    _activeBoats = std::min(n, static_cast<int>(_boats.size()));
    for (size_t i = 0; i < _boats.size(); ++i) {
        const bool out = static_cast<int>(i) < _activeBoats;
        if (_boats[i]) _boats[i]->gameObject()->SetActive(out);
        // The divisor is the level value, not the boats that are out: a value of 6 with five boats
        // gives 0, 1/6 up to 4/6.
        _offsets[i] = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0.0f;
    }
}

void LazyRiverPath::Update() {
    float progress = _progress + platform::Time::deltaTime() * Speed();
    // Dropping the whole part wraps the loop, so 1.05 becomes 0.05.
    progress -= std::floor(progress);
    _progress = std::clamp(progress, 0.0f, 1.0f);
    PlaceBoats();
}

void LazyRiverPath::PlaceBoats() {
    if (!_spline) return;
    const platform::Vector3 origin = transform()->position();
    for (int i = 0; i < _activeBoats; ++i) {
        if (!_boats[static_cast<size_t>(i)]) continue;
        float t = _progress + _offsets[static_cast<size_t>(i)];
        t -= std::floor(t);
        // The river's position is added to the spline point; its rotation and scale play no part.
        _boats[static_cast<size_t>(i)]->SetPosition(_spline->spline.EvaluatePosition(t) + origin);
    }
}

void LazyRiverPath::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_furniture", _furniture);
    reader.ReadRef("_splineContainer", _splineContainer);
    reader.Read("_speedByLevel", _speedByLevel);
    reader.ReadRefs("_boats", _boats);
}

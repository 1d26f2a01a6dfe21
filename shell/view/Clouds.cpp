/*
 * Moves a cloud group from start to end over and over with one endless coroutine, started on
 * enable. Each cycle draws a new duration, lets StartCycle vary the look, then places the group
 * once per frame.
 */
#include "shell/view/Clouds.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

using platform::Random;
using platform::Vector3;

NH_REGISTER_COMPONENT(Clouds);

void Clouds::OnEnable() { StartCoroutine(Drift()); }

void Clouds::StartCycle() {
    // The group's flip negates its current scale, so it carries over into later cycles, unlike the
    // two clouds, which are sized afresh each time.
    if (_clouds && Random::Value() > 0.5f) _clouds->SetLocalScale(-_clouds->localScale());
    for (platform::Transform* cloud : {_cloudLeft.Get(), _cloudRight.Get()})
        if (cloud) cloud->SetLocalScale(Vector3::one() * Random::Range(_minScaleSize, _maxScaleSize));
    // Flips come after sizing, which would otherwise overwrite them. Each cloud gets its own draw.
    for (platform::Transform* cloud : {_cloudLeft.Get(), _cloudRight.Get()})
        if (Random::Value() > 0.5f && cloud) cloud->SetLocalScale(-cloud->localScale());
}

platform::Routine Clouds::Drift() {
    while (true) {
        const float duration = Random::Range(_minDuration, _maxDuration);
        float elapsed = 0;
        StartCycle();
        // At least one frame per cycle, so a duration of 0 or less cannot spin without waiting.
        do {
            if (_clouds && _start && _end) {
                // With a duration of 2 and frames of 0.5, t runs 0, 0.25, 0.5, 0.75, 1. A duration
                // of 0 or less puts the group straight at the end point.
                const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
                _clouds->SetPosition(Vector3::Lerp(_start->position(), _end->position(), t));
            }
            elapsed += platform::Time::deltaTime();
            co_await platform::NextFrame{};
        } while (elapsed <= duration);
    }
}

void Clouds::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_start", _start);
    r.ReadRef("_end", _end);
    r.ReadRef("_clouds", _clouds);
    r.ReadRef("_cloudLeft", _cloudLeft);
    r.ReadRef("_cloudRight", _cloudRight);
    r.Read("_minDuration", _minDuration);
    r.Read("_maxDuration", _maxDuration);
    r.Read("_minScaleSize", _minScaleSize);
    r.Read("_maxScaleSize", _maxScaleSize);
}

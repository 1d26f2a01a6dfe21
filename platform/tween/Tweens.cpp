/*
 * Builds tweens for common properties, keeps the running ones in a single shared list and moves
 * that list on from a frame hook. A factory wraps a property in a getter and a setter, makes a
 * core around them and registers it; Update then advances the core and kills it on completion. The
 * factories capture the plain target pointer, which works because they also set it as the tween's
 * target: the core checks for a destroyed target before it calls either function. Killing only
 * marks a tween as ended, and the next outermost Update drops it from the list.
 */
#include "platform/tween/Tweens.h"

#include "platform/Install.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Nesting.h"

namespace platform {

namespace {
struct TweenState {
    std::vector<std::shared_ptr<detail::TweenCore>> running;
    Ease defaultEase = Ease::OutQuad;
};
TweenState& S() {
    static TweenState s;
    return s;
}

// Each angle moved to within half a turn of the start, so the rotation takes the shortest way.
void ShortestWay(Vector3& start, Vector3& end) {
    // fmod leaves a difference between -360 and 360, so one correction is enough. From 350 to 10
    // gives -340, then 20, and an end of 370: the tween turns 20 degrees forward.
    auto wrap = [](float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return from + d;
    };
    end = {wrap(start.x, end.x), wrap(start.y, end.y), wrap(start.z, end.z)};
}

// A position tween that hops: the way is eased, each hop an arc of the given height.
class JumpCore : public detail::Tweener<Vector3> {
public:
    float height = 0;
    int jumps = 1;

protected:
    void Apply(float position, int loopIndex) override {
        if (TargetGone() || !setter) return;
        float k = Eased(position);
        if (loopType == LoopType::Incremental) k += static_cast<float>(loopIndex);
        Vector3 v = detail::LerpValue(start, end, k);
        // Hops are counted on the eased way. With 2 jumps, k at 0.25 gives f = 0.5 and 4 * f * (1
        // - f) = 1, the full height; k at 0.5 gives f = 0, the landing between the hops.
        float hop = k * jumps;
        float f = hop - std::floor(hop);
        // A curve may end off a whole hop, but the end of a pass must add no height.
        if (position >= 1) f = 0;
        v.y += height * 4 * f * (1 - f);
        setter(v);
    }
};

// Built by hand rather than through To, because the core has to be a JumpCore. A negative duration
// becomes 0, which completes on the first advance past any delay.
Tween MakeJump(Transform* t, Vector3 end, float height, int jumps, float duration, bool local) {
    auto core = std::make_shared<JumpCore>();
    if (local) {
        core->getter = [t] { return t->localPosition(); };
        core->setter = [t](Vector3 v) { t->SetLocalPosition(v); };
    } else {
        core->getter = [t] { return t->position(); };
        core->setter = [t](Vector3 v) { t->SetPosition(v); };
    }
    core->end = end;
    core->height = height;
    core->jumps = std::max(1, jumps);
    core->duration = duration > 0 ? duration : 0;
    Tween tween(core);
    tween.SetTarget(t);
    detail::Register(core);
    return tween;
}

bool Matches(const detail::TweenCore& c, const Object* target) { return c.active && !c.nested && c.targetKey == target; }

template <typename Pred>
int KillWhere(Pred pred, bool complete) {
    // Walks a copy, because the callbacks run by Kill may start tweens and so grow the list; those
    // new ones are not killed. A callback may also end a later entry, which the active check then
    // skips and leaves uncounted.
    auto list = S().running;
    int count = 0;
    for (auto& c : list) {
        if (!c->active || c->nested || !pred(*c)) continue;
        Tween(c).Kill(complete);
        ++count;
    }
    return count;
}
}  // namespace

namespace detail {
void Register(const std::shared_ptr<TweenCore>& core) {
    core->createdFrame = Time::frameCount();
    // The default is fixed here, so a later SetDefaultEase does not reach this tween, while a
    // SetEase on the returned handle replaces it.
    if (core->ease == Ease::Unset) core->ease = S().defaultEase;
    S().running.push_back(core);
}
}  // namespace detail

Tween Tweens::Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
    std::function<float()> get = [getter] { return getter ? getter().a : 0.0f; };
    // The colour is read again at every step, so changes made to the other channels meanwhile
    // survive. Without a getter or a setter the tween runs but touches nothing.
    std::function<void(float)> set = [getter, setter](float a) {
        if (!getter || !setter) return;
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Float(target, std::move(get), std::move(set), alpha, duration);
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
}

Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    if (!t) return {};
    // Only x is replaced in a freshly read position, so an x and a y tween can run on one
    // transform together.
    return Float(t, [t] { return t->localPosition().x; }, [t](float x) { Vector3 p = t->localPosition(); p.x = x; t->SetLocalPosition(p); }, end, duration);
}

Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return Float(t, [t] { return t->localPosition().y; }, [t](float y) { Vector3 p = t->localPosition(); p.y = y; t->SetLocalPosition(p); }, end, duration);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

Tween Tweens::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return {};
    Tween tween = To<Vector3>(t, [t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, endEuler, duration);
    // Startup has not run yet, so prepare is still in time to adjust the angles read there. The
    // cast holds because To<Vector3> makes a Tweener<Vector3>. The other mode keeps the end as
    // given: 0 to 720 turns twice.
    if (mode == RotateMode::Fast) static_cast<detail::Tweener<Vector3>*>(tween.Core().get())->prepare = ShortestWay;
    return tween;
}

Tween Tweens::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return {};
    Tween tween = To<Vector3>(t, [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, endEuler, duration);
    if (mode == RotateMode::Fast) static_cast<detail::Tweener<Vector3>*>(tween.Core().get())->prepare = ShortestWay;
    return tween;
}

Tween Tweens::Jump(Transform* t, Vector3 end, float height, int jumps, float duration) {
    return t ? MakeJump(t, end, height, jumps, duration, false) : Tween();
}

Tween Tweens::LocalJump(Transform* t, Vector3 end, float height, int jumps, float duration) {
    return t ? MakeJump(t, end, height, jumps, duration, true) : Tween();
}

Tween Tweens::Fade(AudioSource* source, float volume, float duration) {
    if (!source) return {};
    return Float(source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, volume, duration);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Set before Register, which replaces an unset ease with the default one.
    core->ease = Ease::Linear;
    detail::Register(core);
    return Sequence(core);
}

Tween Tweens::Delay(float seconds, std::function<void()> onComplete) {
    // With no getter and no setter, starting and showing do nothing, and the tween only counts its
    // seconds. It has no target, so a kill by target cannot reach it.
    Tween t = To<float>(std::function<float()>{}, std::function<void(float)>{}, 0.0f, seconds);
    t.OnComplete(std::move(onComplete));
    return t;
}

int Tweens::Kill(const Object* target, bool complete) {
    // Tweens without a target hold a null key and would all match.
    if (!target) return 0;
    return KillWhere([target](const detail::TweenCore& c) { return c.targetKey == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const detail::TweenCore& c) { return c.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    // A paused tween does not count, nor does one whose target was destroyed but which Update has
    // not dropped yet.
    for (auto& c : S().running)
        if (Matches(*c, target) && c->playing && !c->TargetGone()) return true;
    return false;
}

int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(S().running.begin(), S().running.end(), [](auto& c) { return c->active && !c->nested; }));
}

int Tweens::Pause(const Object* target) {
    int n = 0;
    for (auto& c : S().running)
        if (Matches(*c, target)) { c->playing = false; ++n; }
    return n;
}

int Tweens::Play(const Object* target) {
    int n = 0;
    for (auto& c : S().running)
        if (Matches(*c, target)) { c->playing = true; ++n; }
    return n;
}

Ease Tweens::DefaultEase() { return S().defaultEase; }
void Tweens::SetDefaultEase(Ease ease) { S().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

void Tweens::Update(double scaledDelta, double unscaledDelta) {
    int64_t frame = Time::frameCount();
    // By index over those there at the start, each held while it moves: a callback may start tweens (they
    // join at the end and move from the next frame) or reset them all. Only the outermost pass drops the
    // ended, after it; a pass run from a callback walks a copy.
    static int depth = 0;
    const Nesting nested(depth);
    std::vector<std::shared_ptr<detail::TweenCore>> copy;
    if (depth > 1) copy = S().running;
    auto& list = depth > 1 ? copy : S().running;
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i]->active || list[i]->nested) continue;
        // Holds its own pointer, since a tween added by a callback can move the vector's storage.
        const std::shared_ptr<detail::TweenCore> c = list[i];
        if (c->TargetGone()) {
            // The target was destroyed: the tween ends quietly, touching nothing.
            c->active = false;
            c->playing = false;
            continue;
        }
        if (c->createdFrame == frame) continue;  // made during this frame: it starts moving next frame
        try {
            c->Advance(c->unscaled ? unscaledDelta : scaledDelta);
            // onKill therefore follows onComplete. A callback may already have killed the tween,
            // or restarted one that has a length, which clears complete and lets it live on.
            if (c->active && c->complete) c->KillNow();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Tweens] A tween callback failed and the tween was stopped: ") + e.what());
            // Ended by hand instead of through KillNow, so onKill does not run for the failed
            // tween.
            c->active = false;
            c->playing = false;
        }
    }
    // Erasing during the walk would shift the indices. Nested tweens leave the list too, as their
    // sequence holds and drives them.
    if (depth == 1) std::erase_if(S().running, [](auto& c) { return !c->active || c->nested; });
}

void Tweens::Reset() {
    // Handles can outlive the list, so each core is marked as ended before the list lets go of it.
    for (auto& c : S().running) {
        c->active = false;
        c->playing = false;
    }
    S().running.clear();
    S().defaultEase = Ease::OutQuad;
}

void InstallTweens() {
    FrameServices::Install({"tweens", FramePhase::AfterUpdate, 30,
                            [] {
                                // Read at each call so the deltas are current; both are passed on
                                // because each tween picks its own.
                                const TimeState& t = Engine::Get().TimeData();
                                Tweens::Update(t.deltaTime, t.unscaledDeltaTime);
                            },
                            [] { Tweens::Reset(); }});
}

}  // namespace platform

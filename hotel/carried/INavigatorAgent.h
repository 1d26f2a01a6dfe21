#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace Fennmoor::Nookhaven {

class Area;
class TuftkinAnimator;

// What a carried walker moves: a figure that can face, take a sorting, walk and jump its visual to its pivot.
class INavigatorAgent {
public:
    // A jump into an area: the agent keeps the running jump tween in Sequence on every update of it and calls
    // Callback with the parameters on each update.
    struct JumpParameters {
        platform::Tween Sequence;
        platform::Ref<Area> TargetArea;
        platform::Ref<Area> CurrentArea;
        std::function<void(JumpParameters&)> Callback;

        JumpParameters() = default;
        JumpParameters(Area* targetArea, Area* currentArea, std::function<void(JumpParameters&)> callback);
    };

    virtual ~INavigatorAgent() = default;

    virtual bool IsJumping() const = 0;
    virtual TuftkinAnimator* Animator() const = 0;
    virtual platform::Transform* VisualContainer() const = 0;
    virtual int CurrentDirection() const = 0;
    virtual void SetSorting(int sortingLayer, int sortingOrder) = 0;
    virtual void SetDirection(int direction) = 0;
    virtual void JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters) = 0;
    // The walk animation of the figure's animator, started and stopped by the walker.
    virtual void AnimateWalk() = 0;
    virtual void StopWalk() = 0;
    // Whether the figure is in place to walk: an animator and a visual transform.
    virtual bool FigureLoaded() const { return Animator() && VisualContainer(); }
};

}  // namespace Fennmoor::Nookhaven

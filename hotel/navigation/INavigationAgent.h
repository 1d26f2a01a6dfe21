#pragma once

namespace Wadewell {

// What a Navigator moves: a guest or a staff member that faces left or right and has a walking pose.
class INavigationAgent {
public:
    virtual ~INavigationAgent() = default;
    virtual void LookRight(bool isRight) = 0;
    virtual void StartWalking() = 0;
    virtual void StopWalking() = 0;
};

}  // namespace Wadewell

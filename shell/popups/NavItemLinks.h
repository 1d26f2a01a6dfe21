#pragma once
#include "platform/engine/Object.h"
#include "platform/render2d/StateMachineBehaviour.h"

namespace Brackenfold::CentrilizedManager {

class NavigationItem;

// Placed on a popup animator's "open" state: when the animator leaves it, the popup's open has ended.
class NavItemOpenLink : public platform::StateMachineBehaviour {
public:
    platform::Ref<NavigationItem> item;
    void SetNavItem(NavigationItem* value);
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
};

// Placed on a popup animator's "close" state: when the animator leaves it, the popup's close has ended.
class NavItemCloseLink : public platform::StateMachineBehaviour {
public:
    platform::Ref<NavigationItem> item;
    void SetNavItem(NavigationItem* value);
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
};

}  // namespace Brackenfold::CentrilizedManager

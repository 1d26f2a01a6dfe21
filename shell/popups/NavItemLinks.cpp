/*
 * Reports the end of an animator state to the popup that owns the animator.
 * NavigationItem::OnEnable gives each link its popup, and leaving the state calls the open or
 * close handler; a link without a popup does nothing.
 */
#include "shell/popups/NavItemLinks.h"

#include "shell/popups/NavigationItem.h"

namespace Brackenfold::CentrilizedManager {

void NavItemOpenLink::SetNavItem(NavigationItem* value) { item = value; }

void NavItemOpenLink::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (NavigationItem* popup = item.Get()) popup->OnOpenAnimationEnds();
}

void NavItemCloseLink::SetNavItem(NavigationItem* value) { item = value; }

void NavItemCloseLink::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (NavigationItem* popup = item.Get()) popup->OnCloseAnimationEnds();
}

NH_REGISTER_STATE_BEHAVIOUR_AS(NavItemOpenLink, "NavItemOpenLink");
NH_REGISTER_STATE_BEHAVIOUR_AS(NavItemCloseLink, "NavItemCloseLink");

}  // namespace Brackenfold::CentrilizedManager

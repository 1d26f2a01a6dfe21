/*
 * Passes one play command on to a list of TweenUtilities. The list comes from scene data or, with
 * useChildren, is gathered once in Awake and replaces the authored one. The four public methods
 * differ only in the member function they give to ForEachMember.
 */
#include "shell/view/TweenGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

NH_REGISTER_COMPONENT(TweenGroup);
namespace {
void RegisterTweenGroupMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("TweenGroup", "Tween", &TweenGroup::Tween);
    R::RegisterMethod("TweenGroup", "TweenReversed", &TweenGroup::TweenReversed);
    R::RegisterMethod("TweenGroup", "TweenImmediately", &TweenGroup::TweenImmediately);
    R::RegisterMethod("TweenGroup", "TweenReveresImmediately", &TweenGroup::TweenReveresImmediately);
}
}  // namespace
NH_STATIC_INIT(RegisterTweenGroupMethods);

void TweenGroup::Awake() {
    if (!useChildren) return;
    tweeners.clear();
    // Collected at this moment only: a component added below later is not part of the group.
    for (TweenUtilities* t : GetComponentsInChildren<TweenUtilities>()) tweeners.emplace_back(t);
}

void TweenGroup::ForEachMember(void (TweenUtilities::*play)()) {
    // Empty references are skipped, and the exclusion flag is read at each play, so changing it
    // takes effect on the next call. A component listed twice is played twice.
    for (const platform::Ref<TweenUtilities>& member : tweeners)
        if (member && !member->ExcludeFromGroup()) (member.Get()->*play)();
}

void TweenGroup::Tween() { ForEachMember(&TweenUtilities::TweenAll); }
void TweenGroup::TweenReversed() { ForEachMember(&TweenUtilities::TweenAllReverse); }
void TweenGroup::TweenImmediately() { ForEachMember(&TweenUtilities::TweenImmediately); }
void TweenGroup::TweenReveresImmediately() { ForEachMember(&TweenUtilities::TweenImmediatelyReversed); }

void TweenGroup::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("tweeners", tweeners);
    r.Read("useChildren", useChildren);
}

#pragma once
#include <vector>

#include "shell/view/TweenUtilities.h"

// Plays several TweenUtilities together, skipping those excluded from groups.
class TweenGroup : public platform::Behaviour {
public:
    std::vector<platform::Ref<TweenUtilities>> tweeners;
    // When set, the members are every active TweenUtilities on this object and below it, found on Awake.
    bool useChildren = false;

    void Tween();
    void TweenReversed();
    void TweenImmediately();
    void TweenReveresImmediately();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ForEachMember(void (TweenUtilities::*play)());
};

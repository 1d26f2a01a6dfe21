#pragma once
#include "platform/engine/Component.h"
#include "platform/input/Screen.h"

namespace VuvodFramework::ToolManagers::Ads {

// The base of the three ad-format managers: the screen orientation captured when it was created (set back
// after an ad) and the audio volume to restore after a rewarded video.
class AdsServiceBase : public platform::Behaviour {
public:
    platform::ScreenOrientation originalScreenOrientation{};
    float audioVolume = 1;

    void Awake() override { originalScreenOrientation = platform::Screen::orientation(); }
};

class IAdsRewardedVideo {
public:
    virtual ~IAdsRewardedVideo() = default;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadRewardedVideo() = 0;
};

class IAdsInterstitial {
public:
    virtual ~IAdsInterstitial() = default;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
};

class IAdsBanner {
public:
    virtual ~IAdsBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace VuvodFramework::ToolManagers::Ads

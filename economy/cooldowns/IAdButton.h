#pragma once
#include <cstdint>
#include <functional>

namespace Fennmoor::Nookhaven {

namespace AdsControllerBridge {
enum class AdType : int32_t;
enum class AdCategory : int32_t;
}  // namespace AdsControllerBridge

// What the economy's views need of a rewarded-ad button; the game screens' ad button implements it.
// A tap spends an ad ticket when the player holds one, or shows the placement's advertisement: the
// pre-ad callback runs before it starts and the completion callback says whether it completed.
class IAdButton {
public:
    virtual ~IAdButton() = default;
    virtual void Initialize(std::function<void()> confirmationTriggeredCallback,
                            std::function<void()> confirmationClosedCallback, std::function<void()> preAdStartedCallback,
                            std::function<void(bool)> adCompletedCallback, AdsControllerBridge::AdType adType,
                            AdsControllerBridge::AdCategory adCategory) = 0;
};

}  // namespace Fennmoor::Nookhaven

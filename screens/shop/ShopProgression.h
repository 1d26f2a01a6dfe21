#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Port.h"

namespace Fennmoor::Nookhaven {
namespace AdsControllerBridge {
enum class AdType : int32_t;
enum class AdCategory : int32_t;
}

// What the shop's views ask of the progression subsystem: the rewarded and interstitial ads through its
// ad bridge (which counts them) and whether a tutorial has finished. The progression's install fills it;
// until then no ad can be shown (the caller hears "not completed") and no tutorial counts as finished.
class ShopProgression {
public:
    using AdCallback = std::function<void(bool completed)>;
    struct Functions {
        // The placement's name is its member's name ("SoftCurrencyShop").
        void (*showGeneralAd)(AdCallback callback, AdsControllerBridge::AdType type, AdsControllerBridge::AdCategory category, bool bypass);
        bool (*isTutorialFinished)(const std::string& id);
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }

    static void ShowGeneralAd(AdCallback callback, AdsControllerBridge::AdType type, AdsControllerBridge::AdCategory category, bool bypass) {
        auto* f = _installed.Use();
        if (f && f->showGeneralAd) f->showGeneralAd(std::move(callback), type, category, bypass);
        else if (callback) callback(false);
    }
    static bool IsTutorialFinished(const std::string& id) {
        auto* f = _installed.Use();
        return f && f->isTutorialFinished && f->isTutorialFinished(id);
    }

private:
    static inline platform::Port<Functions> _installed{"ShopProgression", "progression",
                                                       "no ad is shown (answered not completed) and no tutorial is finished"};
};

}  // namespace Fennmoor::Nookhaven

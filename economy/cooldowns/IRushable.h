#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace Fennmoor::Nookhaven {

class Cooldown;
namespace AdsControllerBridge {
enum class AdType : int32_t;
}

// The owner of a cooldown that the player can rush: it names the rush popup and its header icon, the
// rewarded advertisement that rushes it, and ends the cooldown at once when rushed.
class IRushable {
public:
    virtual ~IRushable() = default;
    virtual AdsControllerBridge::AdType RushCooldownAd() const = 0;
    // Null while the owner has made none. Shared: a view keeps the cooldown it shows alive.
    virtual std::shared_ptr<Nookhaven::Cooldown> Cooldown() = 0;
    virtual void SetCooldown(std::shared_ptr<Nookhaven::Cooldown> cooldown) = 0;
    virtual platform::Sprite* RushHeaderIcon() const = 0;
    virtual const std::string& RushScreenName() const = 0;
    virtual void Rush() = 0;
};

}  // namespace Fennmoor::Nookhaven

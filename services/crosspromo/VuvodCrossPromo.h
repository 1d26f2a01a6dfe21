#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/LegacyCrossPromo.h"

namespace platform {
class GameObject;
}

namespace Brackenfold::CrossPromotion {

// The older cross-promotion's strip of three banners: the list's first game (or, when that is the running
// game, another drawn at random) and two more drawn from the rest of the list, each showing its
// banner picture.
class VuvodCrossPromo : public platform::Behaviour {
public:
    static constexpr int kSlots = 3;
    static constexpr int kMoreDraws = 10;  // draws after the first for a slot; an unfilled slot keeps what it shows

    std::vector<platform::Ref<platform::GameObject>> banners;  // the three slots, each with a UI image
    std::string gameName;                                      // the running game's name
    std::array<std::string, kSlots> gameNames;                 // the games the slots show

    // Listener of CrossPromotionState::SuccessGamesEvent.
    void HandleGames(const std::optional<VuvodGameList>& games);
    // Starts loading `game`'s banner picture into the slot's image and names the slot after it.
    void SetGame(int slot, const VuvodGame& game);
    // Two different indices in [minItt, maxItt), neither `cantUse` nor the running game, each drawn at
    // most 1 + kMoreDraws times; a result that found none is empty.
    std::pair<std::optional<size_t>, std::optional<size_t>> GetTwoRandomGames(size_t cantUse, size_t minItt, size_t maxItt,
                                                                              const VuvodGameList& games) const;
    // The slot's tap: "Banner Promo Click" with its game's name (none for a minor); it opens nothing.
    void ClickBannerPromo(int slot);

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine LoadBanner(int slot, std::string url);

    std::array<ShownPicture, kSlots> _pictures;
    std::array<platform::Coroutine, kSlots> _loads;
};

}  // namespace Brackenfold::CrossPromotion

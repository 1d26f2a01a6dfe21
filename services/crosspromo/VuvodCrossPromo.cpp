/*
 * Fills three banner slots from the games list while steering clear of the running game.
 * HandleGames settles slot 0 first, then GetTwoRandomGames draws slots 1 and 2 from the rest,
 * leaving out the index slot 0 has used. Each pick goes through SetGame, which starts one download
 * per slot, and LoadBanner puts the finished picture in the slot's image. The lists come from the
 * event Awake listens to and, for one already held, from OnEnable.
 */
#include "services/crosspromo/VuvodCrossPromo.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "services/crosspromo/NetworkRandom.h"
#include "platform/ui/Graphic.h"

namespace Brackenfold::CrossPromotion {

using platform::Log;

void VuvodCrossPromo::Awake() {
    Listen(CrossPromotionState::SuccessGamesEvent, [this](const std::optional<VuvodGameList>& games) { HandleGames(games); });
}

void VuvodCrossPromo::OnEnable() {
    if (gameName.empty()) Log::Error("VuvodCrossInterstatial:: Add a Game Name!", Name());
    HandleGames(CrossPromotionState::games());
}

void VuvodCrossPromo::HandleGames(const std::optional<VuvodGameList>& games) {
    if (!games || games->empty()) return;
    const VuvodGameList& list = *games;
    // Index 0 stands for the list's first game, which the later draws from 1 upwards cannot reach
    // anyway, so it excludes nothing more unless slot 0 takes another game.
    size_t excluded = 0;
    if (list.front().name != gameName) {
        SetGame(0, list.front());
    } else if (list.size() >= 2) {
        // Starting at 1 leaves out the running game at the front. Example: for the list [running,
        // B, C] a draw of 2 puts C in slot 0. Of the indices 1 and 2 only B then remains, so slot
        // 1 can get B, and slot 2 keeps what it shows.
        excluded = static_cast<size_t>(BrackenfoldCrossPromo::NetworkRandom::Range(1, static_cast<int32_t>(list.size())));
        SetGame(0, list[excluded]);
    }
    const auto [first, second] = GetTwoRandomGames(excluded, 1, list.size(), list);
    if (first) SetGame(1, list[*first]);
    if (second) SetGame(2, list[*second]);
}

std::pair<std::optional<size_t>, std::optional<size_t>> VuvodCrossPromo::GetTwoRandomGames(size_t cantUse, size_t minItt, size_t maxItt,
                                                                                            const VuvodGameList& games) const {
    // Keeps each drawn index inside `games`, whatever upper bound the caller passes.
    maxItt = std::min(maxItt, games.size());
    auto draw = [&](std::optional<size_t> taken) -> std::optional<size_t> {
        // A list of one game gives the empty range [1, 1), which must not reach the random draw.
        if (minItt >= maxItt) return std::nullopt;
        for (int attempt = 0; attempt <= kMoreDraws; ++attempt) {
            const auto index = static_cast<size_t>(BrackenfoldCrossPromo::NetworkRandom::Range(static_cast<int32_t>(minItt), static_cast<int32_t>(maxItt)));
            // For the first draw `taken` is empty, and an index never equals an empty optional, so
            // that test then passes.
            if (index != cantUse && games[index].name != gameName && index != taken) return index;
        }
        return std::nullopt;
    };
    const auto first = draw(std::nullopt);
    // The second draw is skipped when the first found nothing.
    return {first, first ? draw(first) : std::nullopt};
}

void VuvodCrossPromo::SetGame(int slot, const VuvodGame& game) {
    if (slot < 0 || slot >= kSlots) {
        Log::Error("VuvodCrossPromo:: There is no banner slot " + std::to_string(slot) + ".", Name());
        return;
    }
    gameNames[slot] = game.name;
    // Each slot has its own coroutine, so a new game stops only that slot's pending download and
    // the other banners load on.
    StopCoroutine(_loads[slot]);
    _loads[slot] = StartCoroutine(LoadBanner(slot, game.crossPromo));
}

platform::Routine VuvodCrossPromo::LoadBanner(int slot, std::string url) {
    Log::Info(Log::Quote(url), Name());
    PictureDownload download(url);
    co_await download.Wait();
    platform::Texture2D* texture = download.Take();
    if (!texture) co_return;  // a failed download leaves the banner as it was
    // The scene may list fewer banners than there are slots; a slot beyond them gets a null image,
    // which Show is expected to answer with false.
    platform::GameObject* banner = static_cast<size_t>(slot) < banners.size() ? banners[slot].Get() : nullptr;
    platform::Image* image = banner ? banner->GetComponent<platform::Image>() : nullptr;
    if (!_pictures[slot].Show(image, texture)) {
        Log::Error("VuvodCrossPromo:: Banner slot " + std::to_string(slot) + " has no image.", Name());
        co_return;
    }
    image->SetEnabled(true);
}

void VuvodCrossPromo::ClickBannerPromo(int slot) {
    if (slot < 0 || slot >= kSlots) {
        Log::Error("VuvodCrossPromo:: There is no banner slot " + std::to_string(slot) + ".", Name());
        return;
    }
    ReportGameEvent("Banner Promo Click", gameNames[slot]);
}

void VuvodCrossPromo::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("banners", banners);
    reader.Read("gameName", gameName);
}

NH_REGISTER_COMPONENT(VuvodCrossPromo);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("VuvodCrossPromo", "ClickBannerPromo", &VuvodCrossPromo::ClickBannerPromo, {{"slot"}});
});

}  // namespace Brackenfold::CrossPromotion

#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"

namespace platform {
class GameObject;
}

namespace Brackenfold::CrossPromotion {

class VuvodCrossInterstatial;

// Fetches the older cross-promotion's games list once, when it is created: from the maker's web host
// through the web request core when no fresh list is stored and `downloadOnEnable` asks for it, else it
// announces the stored list (fresh or none) 0.2 s later. Its object survives scene loads. It also names
// the running game for the promo-code request.
class VuvodCrossActions : public platform::Behaviour {
public:
    platform::Ref<VuvodCrossInterstatial> _hInsertitial;  // its gameName names the running game
    bool downloadOnEnable = false;
    platform::Ref<platform::GameObject> crossPromoBanners;

    // The remembered instance, else the first one in the loaded scenes (remembered); null when none.
    static VuvodCrossActions* instance();
    // The interstitial's gameName; "" (with a warning) when no interstitial is set.
    std::string GameName() const;
    // Posts an empty form to the games-list endpoint through the scene's web request core (nothing
    // without one, or when the web host setting is refused); no retry.
    void GetGames();
    // The list request's end: a failure (an HTTP error status included) or the reply.
    static void OnGetResponse(const platform::net::HttpOperation& request);

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    platform::Routine AnnounceStoredList();
    static inline platform::Ref<VuvodCrossActions> _instance;
};

}  // namespace Brackenfold::CrossPromotion

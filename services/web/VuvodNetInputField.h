#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace platform {
class RichInputField;
namespace net {
class HttpOperation;
}
}  // namespace platform

namespace Brackenfold::NetPromo {

enum class eRewardType { GEMS = 0, COINS = 1 };

struct RewardBundle {
    std::string reward_type;
    int quantity = 0;
};

// A promo-claim reply.
struct Reward {
    std::string slug, game, token, status, created, reply;
    std::vector<RewardBundle> bundles;
};

// The promo claim's outcome, for the older promo field.
class NetState {
public:
    // The promo-claim endpoint on the maker's web host.
    static constexpr const char* REWARD_URL = "/api/claim-reward";
    static inline platform::Event<const Reward&> SuccesfullPromoEvent;
    static inline platform::Event<const std::string&> FailedPromoEvent;

    // A reply that reads as a reward is announced; one that does not is logged and dropped.
    static void SuccesfullCall(const std::string& response);
    static void FailedCall(const std::string& error);
    // Lower-cased, blanks removed.
    static std::string SlugKey(const std::string& text);

    static void ResetStatics() {
        SuccesfullPromoEvent.Clear();
        FailedPromoEvent.Clear();
    }
};

// A secret-room code of the older promo field.
struct SecretPassword {
    std::string secret;
    int roomID = 0;
    int secretID = 0;
    std::vector<int> itemIDs;
    std::string answer;
};

// Sends the older promo field's claims to the maker's web host.
class VuvodNetActions : public platform::Behaviour {
public:
    // The first one created.
    static inline platform::Ref<VuvodNetActions> instance;

    // Posts "uuid" (a fresh random id, no device identifier), "reward" (the code as typed) and "gameName"
    // (the running game's, from the older cross-promotion); nothing for an empty code, without a game name
    // or without the scene's web request core.
    void CallPromoCode(const std::string& promoCode);
    static void OnPromoLoad(const platform::net::HttpOperation& request);
    // The claim's random id: 4, 4, 12 and 8 digits, joined by "-".
    static std::string RandomClaimId();

    void Awake() override;
    void OnDestroy() override;
};

// The older promo field: secret-room codes and cheater codes are known locally, other codes are claimed.
class VuvodNetInputField : public platform::Behaviour {
public:
    std::vector<SecretPassword> secretKeys;
    platform::Ref<platform::RichInputField> _inputField;

    void CallPromoCode();
    // A secret-room code, in any letter case.
    bool IsGameSecret();
    // One of the cheater codes of the setting, exactly.
    bool IsCheat();
    void OnRewardSuccess(const Reward& reward);
    void OnRewardFailed(const std::string& text);

    void Awake() override;
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::RichInputField* Field();
    std::string Typed();
    void Show(const std::string& text);
    platform::Routine Shake();
};

}  // namespace Brackenfold::NetPromo

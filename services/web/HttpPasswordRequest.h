#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "services/web/RewardResponse.h"

namespace platform {
class Button;
class InputField;
class RichInputField;
namespace net {
class HttpOperation;
}
}  // namespace platform

namespace Brackenfold::Http {

// The game's code field: the typed code is claimed at the rewards server ("/api/claimV2/" on the setting
// "rewardsHost"); a code it does not grant is redeemed at the remote-cheats server (through the QA
// tools). Replies reach every live field through the static events.
class HttpPasswordRequest : public platform::Behaviour {
public:
    static constexpr const char* RewardsSetting = "rewardsHost";
    static constexpr const char* RewardsPath = "/api/claimV2/";
    // The stored claim id of a minor's device.
    static constexpr const char* InstallIdKey = "CodesInstallId";

    platform::Ref<platform::Button> _acceptButton;
    platform::Ref<platform::RichInputField> _inputField;
    platform::Ref<platform::InputField> _inputFieldUI;

    // The rewards server granted a code; a redemption failed (always raised with none).
    static inline platform::Event<const RewardResponse&> OnSuccessCheat;
    static inline platform::Event<const RewardResponse*> OnFailCheat;
    // For the scene's own bindings; nothing raises them.
    OnRewardResponse OnRequestSuccess;
    platform::SceneEvent<> OnRequestError;

    // The text of the rich field when set, else of the plain one; "" with neither.
    std::string inputText() const;
    // Written to every field that is set.
    void SetinputText(const std::string& text);

    void OnButtonClick();
    // A typed text: its code, lower-cased, claimed with its cleaned parameters.
    static void RedeemCheat(const std::string& text);
    // Claims a code at the rewards server: the form "uuid" (the claim id), "reward" (the code escaped as
    // a query component).
    static void CallSafeCodeCheat(const std::string& cheat, const std::string& parameters);
    // Redeems a code at the remote-cheats server.
    static void CallVuvodCheat(const std::string& cheat, const std::string& parameters);
    static void OnSuccess(const platform::net::HttpOperation& request, const std::string& cheat, const std::string& parameters);

    // "CODE rest": the code (letters, ñ, digits, "-", "_", "@") and the parameter after the blanks; the
    // whole text and no parameter when it does not read so.
    static std::pair<std::string, std::optional<std::string>> SplitCode(const std::string& text);
    // The claim's "uuid": the device's identifier, or for a minor this install's own id (random, made once
    // and stored), so that no minor's device identifier leaves the device.
    static std::string ClaimId();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

    static void ResetStatics();
};

// A code field with local codes: those on its list run at once, the others are claimed.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    std::vector<std::string> cheats;

    virtual void OnRewardSuccess(const RewardResponse& reply) = 0;
    virtual void OnRewardFail(const RewardResponse* reply) = 0;
    // Whether the list holds the code (exactly, letter case too).
    virtual bool IsCheat(const std::string& code) const;
    virtual void OnRewardFailed(const std::string& text) = 0;

    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::Http

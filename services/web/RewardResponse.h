#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneEvent.h"

namespace Brackenfold::Http {

// One reward of a rewards-server reply.
struct RewardResponseData {
    std::string reply;
    int quantity = 0;
    std::string reward_type;  // compared upper-cased: "GEMS", "COINS", "AGEGATE"
    std::string reward_name;
};

// The rewards server's reply.
struct RewardResponse {
    int success = 0;
    std::string reply;    // text for the player
    std::string message;  // the server's message
    std::string game;     // the game the code belongs to
    std::optional<std::vector<RewardResponseData>> bundles;  // absent when the reply has none
};

// A scene event carrying a reply (the code entry's success hook).
class OnRewardResponse : public platform::SceneEvent<const RewardResponse&> {};

class RewardResponseParser {
public:
    // The reply read by member name; members missing (or of another type) keep zero, empty text or, for
    // `bundles`, absent. None for an empty body; none with the reason in `error` for a body that is not
    // a JSON object (the caller logs it).
    static std::optional<RewardResponse> ParseData(std::string_view body, std::string& error);
};

}  // namespace Brackenfold::Http

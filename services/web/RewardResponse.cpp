/*
 * Parses the body of a rewards-server reply into a RewardResponse, keeping an empty body, a
 * malformed one and a reply without rewards apart, because the caller treats each differently.
 */
#include "services/web/RewardResponse.h"

#include "platform/system/JsonGlue.h"

namespace Brackenfold::Http {

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view body, std::string& error) {
    error.clear();
    // Leaves the error empty, which is how the caller tells a missing body from a malformed one.
    if (body.empty()) return std::nullopt;
    std::string why;
    auto json = platform::TryParseJson(body, &why);
    if (!json || !json->is_object()) {
        error = json ? "The reply is not a JSON object." : "The reply is not JSON: " + why;
        return std::nullopt;
    }
    RewardResponse response;
    response.success = platform::Read<int>(*json, "success");
    response.reply = platform::Read<std::string>(*json, "reply");
    response.message = platform::Read<std::string>(*json, "message");
    response.game = platform::Read<std::string>(*json, "game");
    if (const platform::Json* bundles = platform::FindMember(*json, "bundles"); bundles && bundles->is_array()) {
        // Created before the loop, so an empty array still yields a present, empty list.
        auto& list = response.bundles.emplace();
        for (const platform::Json& item : *bundles) {
            RewardResponseData data;
            if (item.is_object()) {
                data.reply = platform::Read<std::string>(item, "reply");
                data.quantity = platform::Read<int>(item, "quantity");
                data.reward_type = platform::Read<std::string>(item, "reward_type");
                data.reward_name = platform::Read<std::string>(item, "reward_name");
            }
            // An item that is not an object is added with its defaults; its empty reward_type
            // matches no kind of reward.
            list.push_back(std::move(data));
        }
    }
    return response;
}

}  // namespace Brackenfold::Http

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VuvodFramework::Cheats {

// The base of every cheat holder class: a class whose registered static operations are the cheats that
// testers run from the cheat menu or remotely. Its nested records are those of the remote cheats.
class CheatDefinition {
public:
    virtual ~CheatDefinition() = default;

    // A remote-cheat payload (CheatMethodInvoker.h).
    struct cheat;
    // The "bundle" of a redeem reply: the payload as JSON text.
    struct jsonMSG {
        std::string json;
    };
    // The remote-cheats server's reply to a redeemed code.
    struct CheatResponse {
        int success = 0;
        int code = 0;
        std::string message;
        int insertId = 0;
        jsonMSG bundle;
    };
    struct CheatResponseParser {
        // None for an empty text; throws std::invalid_argument when the text is not a JSON object.
        static std::optional<CheatResponse> ParseData(std::string_view text);
    };
};

}  // namespace VuvodFramework::Cheats

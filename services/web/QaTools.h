#pragma once
#include <functional>
#include <string>

#include "platform/engine/Port.h"

namespace Brackenfold::Http {

// What the code field asks of the QA tools above it: the remote-cheats server's redemption of a code
// (its payload run and counted by the cheats manager), the cleaning of a code's parameters, and the
// testers' touch overlay. The QA tools' install fills it; until then a code the rewards server does not
// grant fails, parameters go as typed and the overlay codes change nothing.
class QaTools {
public:
    struct Functions {
        // GET "/game/redeem/" + code on the remote-cheats server; `onFail` hears every outcome but a run payload.
        void (*redeemCode)(const std::string& code, const std::string& parameters, const std::string& countedName,
                           std::function<void()> onFail);
        // The parameter text read as one comma-separated row, each field trimmed, joined by ",".
        std::string (*cleanParameters)(const std::string& parameter);
        // Shows (or hides) the touch overlay, markers only when `onlyPointers`.
        void (*setPointers)(bool status, bool onlyPointers);
        bool (*pointersShown)();
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }

    static void RedeemCode(const std::string& code, const std::string& parameters, const std::string& countedName,
                           const std::function<void()>& onFail) {
        if (auto* f = _installed.Use(); f && f->redeemCode) f->redeemCode(code, parameters, countedName, onFail);
        else if (onFail) onFail();
    }
    static std::string CleanParameters(const std::string& parameter) {
        auto* f = _installed.Use();
        return f && f->cleanParameters ? f->cleanParameters(parameter) : parameter;
    }
    // Shows the overlay when hidden, hides it when shown.
    static void TogglePointers(bool onlyPointers) {
        if (auto* f = _installed.Use(); f && f->setPointers && f->pointersShown) f->setPointers(!f->pointersShown(), onlyPointers);
    }

private:
    static inline platform::Port<Functions> _installed{"QaTools", "qa",
                                                       "codes the rewards server does not grant fail, parameters go as typed "
                                                       "and the touch-overlay codes change nothing"};
};

}  // namespace Brackenfold::Http

// The game clock's remaining-time texts come from the localization core.
#include "core/time/TimerUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "shell/localization/Localization.h"

namespace Lexmere {
namespace {
NH_STATIC_INIT([] {
    // Keys the localized texts lack (or leave empty) keep the clock's own texts.
    Brackenfold::TimeManager::TimerUtils::SetTextLookup([](std::string_view key) -> std::optional<std::string> {
        if (!Localization::KeyExist(key)) return std::nullopt;
        return Localization::Get(key);
    });
});
}  // namespace
}  // namespace Lexmere

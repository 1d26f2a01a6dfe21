/*
 * Connects the dialogue package's text lookups to the localization through one installed function.
 */
#include "shell/localization/DialogueTextTablePort.h"

#include <optional>
#include <string>

#include "platform/dialogue/DialoguePorts.h"
#include "shell/localization/Localization.h"

namespace Lexmere {

void InstallDialogueTextTable() {
    platform::dialogue::TextTable::Install([](std::string_view id) -> std::optional<std::string> {
        // Checked first, since Get would answer a missing key with its name in brackets.
        if (id.empty() || !Localization::KeyExist(id)) return std::nullopt;
        return Localization::Get(id);
    });
}

}  // namespace Lexmere

// The game clock's remaining-time texts come from the localization core.
#include "core/time/TimerUtils.h"
#include "shell/Install.h"
#include "shell/localization/IndexObject.h"
#include "shell/localization/LanguageObject.h"
#include "shell/localization/Localization.h"

namespace Lexmere {
namespace {

// Whether the selected or the fallback language has a text for the key (an empty text is none).
bool HasText(std::string_view key) {
    Localization* settings = Localization::Instance();
    IndexObject* index = settings ? settings->IndexLanguage() : nullptr;
    const int i = index ? index->IndexOf(key) : -1;
    if (i < 0) return false;
    for (const LanguageObject* language : {settings->SelectedLanguageObject(), settings->FallbackLanguageObject()})
        if (language && language->GetText(i)) return true;
    return false;
}

}  // namespace

// Keys the localized texts lack (or leave empty in every language) keep the clock's own texts.
void InstallClockTexts() {
    Brackenfold::TimeManager::TimerUtils::SetTextLookup([](std::string_view key) -> std::optional<std::string> {
        if (!HasText(key)) return std::nullopt;
        return Localization::Get(key);
    });
}

}  // namespace Lexmere

#pragma once
#include <string_view>

// Opens the advertising consent-form service's privacy-options form; a form that cannot be shown is logged
// under the caller's tag ("[ShowCCPAOrUMP] ").
void ShowPrivacyOptionsForm(std::string_view tag);

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/localization/SystemLanguage.h"

namespace Lexmere {

// What the device says about its language. Each fact comes through a replaceable reader, so the app can
// wire the platform's device facts and tests can pose as any device; a null reader restores the default.
class LanguageDetect {
public:
    // A string resource of the app by name, resolved by the platform for the device's language (nothing
    // when the platform's resources cannot be reached). Default: the device's "iso_language_code" (platform
    // device facts, "en" unless set).
    using StringResourceReader = std::function<std::optional<std::string>(std::string_view name)>;
    // The device's default locale as (language code, country code); nothing when unavailable.
    // Default: ("en", "US").
    using LocaleReader = std::function<std::optional<std::pair<std::string, std::string>>()>;
    // The device's system language. Default: English.
    using SystemLanguageReader = std::function<SystemLanguage()>;

    static void SetStringResourceReader(StringResourceReader reader);
    static void SetLocaleReader(LocaleReader reader);
    static void SetSystemLanguageReader(SystemLanguageReader reader);

    // The device locale, language "-" country; "en" (logged "locale null") when it cannot be read.
    static std::string GetISODevice();
    // The language the platform resolved for the app: the string resource "iso_language_code"; "en"
    // (logged "Null res") when the resources cannot be reached.
    static std::string GetISODetected();
    static SystemLanguage GetSystemLanguage();
};

}  // namespace Lexmere

/*
 * Answers what language the device uses, through three readers kept in one process-wide state. A
 * reader that is not set gives a built-in default, while a locale or resource reader that is set
 * but returns nothing leads to a log line and "en". Localization::Prepare uses GetISODetected when
 * no known language is stored.
 */
#include "shell/localization/LanguageDetect.h"

#include "platform/device/DeviceInfo.h"

#include "platform/system/Log.h"

namespace Lexmere {

namespace {
struct Readers {
    LanguageDetect::StringResourceReader resource;
    LanguageDetect::LocaleReader locale;
    LanguageDetect::SystemLanguageReader system;
};
// Created on first use, so readers can be set even during static initialization.
Readers& State() {
    static Readers r;
    return r;
}
}  // namespace

void LanguageDetect::SetStringResourceReader(StringResourceReader reader) { State().resource = std::move(reader); }
void LanguageDetect::SetLocaleReader(LocaleReader reader) { State().locale = std::move(reader); }
void LanguageDetect::SetSystemLanguageReader(SystemLanguageReader reader) { State().system = std::move(reader); }

std::string LanguageDetect::GetISODevice() {
    // Without a reader this gives the pair ("en", "US") and so the result "en-US"; the log line
    // below is reached only through a reader that returns nothing.
    std::optional<std::pair<std::string, std::string>> locale =
        State().locale ? State().locale() : std::make_optional(std::make_pair(std::string("en"), std::string("US")));
    if (!locale) {
        platform::Log::Info("locale null");
        return "en";
    }
    return locale->first + "-" + locale->second;
}

std::string LanguageDetect::GetISODetected() {
    // Without a reader of its own, the device's string resources answer.
    std::optional<std::string> code = State().resource ? State().resource("iso_language_code")
                                                       : std::make_optional(platform::device::DeviceInfo::IsoLanguageCode());
    if (!code) {
        platform::Log::Info("Null res");
        return "en";
    }
    return *code;
}

SystemLanguage LanguageDetect::GetSystemLanguage() { return State().system ? State().system() : SystemLanguage::English; }

}  // namespace Lexmere

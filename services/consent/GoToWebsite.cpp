/*
 * Passes the address given as the button's string argument to the platform's link opener,
 * unchanged, under a registered method name.
 */
#include "services/consent/GoToWebsite.h"

#include "platform/device/Links.h"
#include "platform/engine/ComponentRegistry.h"

void GoToWebsite::Go_to_website(std::string url) { platform::device::Links::Open(url); }

NH_REGISTER_COMPONENT(GoToWebsite);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("GoToWebsite", "Go_to_website", &GoToWebsite::Go_to_website, {{"url", platform::ArgType::String, {}}});
});

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/testing/World.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/Localization.h"

using namespace platform;

// A first start on a device whose resources are Spanish chooses Spanish.
TEST(DeviceLanguage, TheFirstStartFollowsTheDevicesLanguage) {
    testkit::World world;
    device::DeviceInfo::SetIsoLanguageCode("es");
    Lexmere::LanguageDetect::SetStringResourceReader(nullptr);
    ASSERT_NE(Lexmere::Localization::Instance(), nullptr);
    EXPECT_EQ(Lexmere::Localization::Get("BUTTON_CANCEL"), "Cancelar");
    device::DeviceInfo::SetIsoLanguageCode("en");
}

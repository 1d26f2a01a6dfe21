#pragma once
#include <string>

namespace platform::device {

// Facts about the device and the application, as the phone platform reports them. Every fact can be
// set (tests, and the app at boot from its settings); Reset returns to the defaults. The model and the
// operating system default to the pretended device profile (platform/input/Screen.h); the unique
// identifier defaults to one made once per installation and kept in the app's data folder.
class DeviceInfo {
public:
    static std::string UniqueIdentifier();
    static std::string Model();
    static std::string Name();
    static std::string OperatingSystem();
    static float BatteryLevel();      // 0 to 1; -1 when unknown
    static int SystemMemorySizeMB();
    static std::string ApplicationIdentifier();
    static std::string Version();
    static std::string ProductName();
    // The language of the device's per-language string resources ("iso_language_code"), e.g. "en".
    static std::string IsoLanguageCode();

    static void SetUniqueIdentifier(std::string id);
    static void SetModel(std::string model);
    static void SetName(std::string name);
    static void SetOperatingSystem(std::string os);
    static void SetBatteryLevel(float level);
    static void SetSystemMemorySizeMB(int megabytes);
    static void SetApplicationIdentifier(std::string id);
    static void SetVersion(std::string version);
    static void SetProductName(std::string name);
    static void SetIsoLanguageCode(std::string code);

    static void Reset();
};

}  // namespace platform::device

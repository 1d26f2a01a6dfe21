#pragma once
#include <string>

#include "platform/render2d/Rect.h"
#include "platform/system/Event.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device a test or run pretends to be: screen size in pixels, density, safe area, refresh rate.
struct DeviceProfile {
    std::string name = "Phone portrait";
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    Rect safeArea{0, 0, 1080, 1920};
    int refreshRate = 60;
    std::string model = "Headless Phone";
    std::string operatingSystem = "Headless OS 1.0";

    static DeviceProfile PhonePortrait();
    static DeviceProfile PhoneLandscape();
    static DeviceProfile NotchedPhonePortrait();
    static DeviceProfile TabletLandscape();
};

// The screen the game draws to (a model: nothing is drawn).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static int refreshRate();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static void SetResolution(int width, int height, bool fullscreen = true);

    static const DeviceProfile& Profile();
    // Switches the pretended device; raises Changed.
    static void SetProfile(const DeviceProfile& profile);
    static void ResetProfile();
    static Event<>& Changed();
};

}  // namespace platform

/*
 * Keeps one pretended device profile and answers the screen queries from it. SetProfile stores a
 * profile, derives the orientation from its shape and then raises the change event; SetResolution
 * goes through it with an edited copy. ResetProfile restores the default without raising the
 * event.
 */
#include "platform/input/Screen.h"

namespace platform {
namespace {
struct ScreenState {
    DeviceProfile profile = DeviceProfile::PhonePortrait();
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Event<> changed;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
ScreenOrientation OrientationOf(const DeviceProfile& p) {
    // A square screen counts as portrait.
    return p.width > p.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
}  // namespace

DeviceProfile DeviceProfile::PhonePortrait() { return {}; }
DeviceProfile DeviceProfile::PhoneLandscape() {
    DeviceProfile p;
    p.name = "Phone landscape";
    p.width = 1920;
    p.height = 1080;
    p.safeArea = {0, 0, 1920, 1080};
    return p;
}
DeviceProfile DeviceProfile::NotchedPhonePortrait() {
    DeviceProfile p;
    p.name = "Notched phone portrait";
    p.width = 1170;
    p.height = 2532;
    p.dpi = 460;
    // Leaves 102 pixels free at one end and 141 at the other: 2532 - 102 - 141 = 2289 high.
    p.safeArea = {0, 102, 1170, 2532 - 102 - 141};
    return p;
}
DeviceProfile DeviceProfile::TabletLandscape() {
    DeviceProfile p;
    p.name = "Tablet landscape";
    p.width = 2048;
    p.height = 1536;
    p.dpi = 264;
    p.safeArea = {0, 0, 2048, 1536};
    p.model = "Headless Tablet";
    return p;
}

int Screen::width() { return S().profile.width; }
int Screen::height() { return S().profile.height; }
float Screen::dpi() { return S().profile.dpi; }
Rect Screen::safeArea() { return S().profile.safeArea; }
int Screen::refreshRate() { return S().profile.refreshRate; }
ScreenOrientation Screen::orientation() { return S().orientation; }
// Width and height stay as they are, and the next SetProfile overwrites this value.
void Screen::SetOrientation(ScreenOrientation o) { S().orientation = o; }

void Screen::SetResolution(int w, int h, bool) {
    DeviceProfile p = S().profile;
    p.width = w;
    p.height = h;
    // The safe area becomes the full new size, so a notch in the old profile is lost.
    p.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    SetProfile(p);
}

const DeviceProfile& Screen::Profile() { return S().profile; }

void Screen::SetProfile(const DeviceProfile& profile) {
    S().profile = profile;
    S().orientation = OrientationOf(profile);
    // Raised last, so listeners read the new profile and orientation.
    S().changed.Raise();
}

void Screen::ResetProfile() {
    S().profile = DeviceProfile::PhonePortrait();
    S().orientation = ScreenOrientation::Portrait;
}

Event<>& Screen::Changed() { return S().changed; }

}  // namespace platform

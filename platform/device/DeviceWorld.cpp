// Every new world starts with the device's defaults: no dialogs, toasts, shares, links, notifications
// or clipboard text, no installed apps, default facts and reachability, the default data folder and random source.
#include "platform/device/Clipboard.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/InstalledApps.h"
#include "platform/device/Links.h"
#include "platform/device/NativeDialogs.h"
#include "platform/device/Network.h"
#include "platform/device/Notifications.h"
#include "platform/device/PersistentData.h"
#include "platform/device/ShareSheet.h"
#include "platform/Install.h"
#include "platform/engine/Engine.h"
#include "platform/system/SecureRandom.h"

namespace platform::device {
namespace {
void ResetDevice(Engine&) {
    Clipboard::Reset();
    DeviceInfo::Reset();
    InstalledApps::Reset();
    Links::Reset();
    NativeDialogs::Reset();
    Network::Reset();
    Notifications::Reset();
    PersistentData::SetPath({});
    SecureRandom::SetSource({});
    ShareSheet::Reset();
}
}  // namespace

void InstallDevice() { Engine::RegisterWorldSetup("device", ResetDevice); }

}  // namespace platform::device

/*
 * Holds one process-wide set of device and application facts behind a single mutex. Getters return
 * copies, so a caller never holds a reference into state that another thread may change. The model
 * and operating system fall back to the screen profile while unset, and the unique identifier to a
 * stored file.
 */
#include "platform/device/DeviceInfo.h"

#include <mutex>
#include <optional>

#include "platform/device/PersistentData.h"
#include "platform/input/Screen.h"
#include "platform/system/Guid.h"

namespace platform::device {
namespace {
// An empty optional means "not set, use the fallback"; the other facts carry their defaults here.
struct Facts {
    std::optional<std::string> uniqueId, model, os;
    std::string name = "Headless device";
    float battery = 1.0f;
    int memoryMB = 4096;
    std::string applicationId = "com.fennmoor.nookhaven";
    std::string version = "1.0.0";
    std::string productName = "Nookhaven";
    std::string isoLanguageCode = "en";
};
std::mutex gMutex;
Facts gFacts;

constexpr const char* kDeviceIdFile = "device-id";
}  // namespace

// The lock is held across the file access, so two first callers cannot each make an identifier.
// The mutex is not recursive: nothing called from here may call back into DeviceInfo.
std::string DeviceInfo::UniqueIdentifier() {
    std::lock_guard lock(gMutex);
    if (gFacts.uniqueId) return *gFacts.uniqueId;
    // Kept per installation, as the phone keeps its identifier for the app.
    std::string id;
    // A missing, empty or over-long file (more than 64 characters) is replaced by a new
    // identifier.
    if (auto stored = PersistentData::ReadText(kDeviceIdFile); stored && !stored->empty() && stored->size() <= 64) {
        id = *stored;
    } else {
        id = Guid::NewGuid().ToString("N");
        PersistentData::WriteText(kDeviceIdFile, id);
    }
    gFacts.uniqueId = id;
    return id;
}

std::string DeviceInfo::Model() {
    std::lock_guard lock(gMutex);
    return gFacts.model.value_or(Screen::Profile().model);
}
std::string DeviceInfo::Name() {
    std::lock_guard lock(gMutex);
    return gFacts.name;
}
std::string DeviceInfo::OperatingSystem() {
    std::lock_guard lock(gMutex);
    return gFacts.os.value_or(Screen::Profile().operatingSystem);
}
float DeviceInfo::BatteryLevel() {
    std::lock_guard lock(gMutex);
    return gFacts.battery;
}
int DeviceInfo::SystemMemorySizeMB() {
    std::lock_guard lock(gMutex);
    return gFacts.memoryMB;
}
std::string DeviceInfo::ApplicationIdentifier() {
    std::lock_guard lock(gMutex);
    return gFacts.applicationId;
}
std::string DeviceInfo::Version() {
    std::lock_guard lock(gMutex);
    return gFacts.version;
}
std::string DeviceInfo::ProductName() {
    std::lock_guard lock(gMutex);
    return gFacts.productName;
}
std::string DeviceInfo::IsoLanguageCode() {
    std::lock_guard lock(gMutex);
    return gFacts.isoLanguageCode;
}

// Each use defines one locked setter. Setting an optional fact overrides its fallback until Reset;
// a set identifier is not written to the file.
#define NH_DEVICE_SETTER(Name, Type, field)  \
    void DeviceInfo::Set##Name(Type value) { \
        std::lock_guard lock(gMutex);        \
        gFacts.field = std::move(value);     \
    }
NH_DEVICE_SETTER(UniqueIdentifier, std::string, uniqueId)
NH_DEVICE_SETTER(Model, std::string, model)
NH_DEVICE_SETTER(Name, std::string, name)
NH_DEVICE_SETTER(OperatingSystem, std::string, os)
NH_DEVICE_SETTER(BatteryLevel, float, battery)
NH_DEVICE_SETTER(SystemMemorySizeMB, int, memoryMB)
NH_DEVICE_SETTER(ApplicationIdentifier, std::string, applicationId)
NH_DEVICE_SETTER(Version, std::string, version)
NH_DEVICE_SETTER(ProductName, std::string, productName)
NH_DEVICE_SETTER(IsoLanguageCode, std::string, isoLanguageCode)
#undef NH_DEVICE_SETTER

void DeviceInfo::Reset() {
    std::lock_guard lock(gMutex);
    // Also forgets the cached identifier, but not its file, so the next request reads the stored
    // one again.
    gFacts = Facts{};
}

}  // namespace platform::device

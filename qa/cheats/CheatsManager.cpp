#include "qa/cheats/CheatsManager.h"

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/JsonGlue.h"
#include "shell/startup/Vuvod.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"

namespace VuvodFramework::Cheats {

using platform::Preferences;
using platform::device::PersistentData;

namespace {
constexpr const char* kCounts = "CEMS";
constexpr const char* kMenuDevice = "QA_MENU";
constexpr const char* kRegistered = "dUIToServer";
}  // namespace

void CheatsManager::Init() {
    if (!BeginInit()) return;
    if (Preferences::HasKey(kMenuDevice) && Preferences::GetString(kMenuDevice) == platform::device::DeviceInfo::UniqueIdentifier()) ShowButtonInMenu();
    if (Preferences::HasKey(kCounts)) _cheats = LoadCounts();
    if (HoldsOpenCheats(_cheats)) {
        OpenStore();
        StartAutoSnapshots(this, TypeSH::time);
    } else {
        DeleteStoreFiles();
    }
}

void CheatsManager::ShowButtonInMenu() {
    if (!templateToShow || !MenuToShow) {
        platform::Log::Error("[CheatsManager] The cheat-menu button cannot be shown: its template or its parent is not set.");
        return;
    }
    menu = platform::Instantiate(templateToShow.Get(), MenuToShow->transform());
    if (!menu || menu->transform()->Children().empty()) return;
    if (auto* button = menu->transform()->Children().front()->gameObject()->GetComponent<platform::Button>()) {
        platform::Ref<CheatsManager> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OpenCheatsMenu();
        });
    }
}

void CheatsManager::HideButtonMenu() {
    if (menu) platform::Object::Destroy(menu.Get());
    menu.Reset();
}

// The cheat menu popup joins with the popup stack and the menu itself.
void CheatsManager::OpenCheatsMenu() { platform::Log::Warning("[CheatsManager] The cheat menu is not available in this build."); }

bool CheatsManager::CheckSubscribeMe(Counts& cheats) {
    cheats = Preferences::HasKey(kCounts) ? LoadCounts() : Counts{};
    return HoldsOpenCheats(cheats) && Preferences::GetInt(kRegistered, 0) == 1;
}

void CheatsManager::AddCheatUses(const std::string& name) {
    auto it = std::find_if(_cheats.begin(), _cheats.end(), [&](const auto& e) { return e.first == name; });
    if (it != _cheats.end()) ++it->second;
    else _cheats.emplace_back(name, 1);
    if (HoldsOpenCheats(_cheats) && !IsOpen()) {
        OpenStore();
        StartAutoSnapshots(::Vuvod::CheatsManager(), TypeSH::time);
    }
    StoreCounts();
}

int CheatsManager::GetCheatUses(const std::string& name) {
    for (const auto& [n, count] : _cheats)
        if (n == name) return count;
    return 0;
}

CheatsManager::Counts CheatsManager::LoadCounts() {
    Counts counts;
    const std::string text = Preferences::GetString(kCounts);
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!data.is_object()) {
        platform::Log::Error("[CheatsManager] The stored cheat counts \"CEMS\" could not be read; they are left as stored.");
        return counts;
    }
    for (const auto& [name, value] : data.items())
        if (value.is_number_integer()) counts.emplace_back(name, value.get<int>());
    return counts;
}

void CheatsManager::StoreCounts() {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [name, count] : _cheats) data[name] = count;
    Preferences::SetString(kCounts, data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool CheatsManager::HoldsOpenCheats(const Counts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](const auto& e) { return e.first == OpenCheatsCode; });
}

void CheatsManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("MenuToShow", MenuToShow);
    reader.ReadAsset("templateToShow", templateToShow);
}

NH_REGISTER_COMPONENT(CheatsManager);

}  // namespace VuvodFramework::Cheats

// The legacy save "Collection": migrating any text never throws and leaves the save manager up.
#include "core/save/OldSave.h"
#include "core/save/SaveManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Preferences.h"

using namespace Brackenfold::VuvodFramework;

namespace {
// Every legacy name the game's content maps, so inputs reach the value copies.
const char* kMapping = R"({"type": "OldSave", "DataBase": {"m_keys": ["System", "Economy"], "m_values": [
  {"Collection": {"m_keys": ["Level", "Coins"], "m_values": [
    {"Type": 0, "defaultData": "", "idData": "c405b288-45ff-45a4-8f0a-1d021278f953"},
    {"Type": 0, "defaultData": "", "idData": "not a guid"}]}},
  {"Collection": {"m_keys": ["Gems"], "m_values": [{"Type": 0, "defaultData": "", "idData": ""}]}}]}})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& world = fuzz::Quiet();
    static bool ready = [&] {
        world.AddAsset("SaveManager/Collections", kMapping);
        SaveManager::Initialize();
        return true;
    }();
    (void)ready;
    platform::Preferences::SetString(SaveManager::OldSaveKey, std::string(fuzz::Text(data, size)));
    SaveManager::OldSave();
    platform::Preferences::DeleteKey(SaveManager::OldSaveKey);
    return 0;
}

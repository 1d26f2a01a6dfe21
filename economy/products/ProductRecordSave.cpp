/*
 * Keeps a product's text in the save variable that the unlock record's GUID addresses. Reading
 * falls back to an empty string, while writing checks the GUID, the variable and its type in that
 * order, logs the first failure and leaves the save as it was.
 */
#include "economy/products/ProductRecordSave.h"

#include "core/save/SaveManager.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::TypeData;
using Brackenfold::VuvodFramework::VariableBase;

std::string ProductRecordSave::Read(const Data::UnlockData& unlock) {
    return SaveManager::GetPersistentVariable<std::string>(unlock.Guid(), std::string());
}

bool ProductRecordSave::Exists(const Data::UnlockData& unlock) { return SaveManager::ExistPersistentVariable(unlock.Guid()); }

bool ProductRecordSave::Write(const Data::UnlockData& unlock, const std::string& text, std::string_view notFound,
                              std::string_view separator) {
    const platform::Guid id = unlock.Guid();
    if (id.IsEmpty()) {
        platform::Log::Error("No save variable available");
        return false;
    }
    // Fetches the variable rather than its value, so that an undefined variable and one of another
    // type get different messages. The null check must stay ahead of the type check, which
    // dereferences it.
    VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
    if (!variable) {
        platform::Log::Error(std::string(notFound) + unlock.SaveName() + std::string(separator) + unlock.StringGUID());
        return false;
    }
    if (variable->IdType() != TypeData::String) {
        platform::Log::Error("[ProductRecordSave] The variable " + variable->FullPath() + " of " + unlock.SaveName() +
                             " does not hold text; the record is not saved.");
        return false;
    }
    SaveManager::SetPersistentVariable(id, text);
    return true;
}

}  // namespace Fennmoor::Nookhaven

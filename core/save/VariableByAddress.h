#pragma once
#include <cstdint>
#include <string>

namespace Brackenfold::VuvodFramework {

class VariableBase;

// The definition of an address ("collection:name" or a GUID text, as SaveManager::GetPersistentVariableBase
// reads it; null when none is defined), looked up again only once the definitions have changed: for
// addresses read every frame.
class VariableByAddress {
public:
    VariableBase* Find(const std::string& address);

private:
    std::string _address;
    uint64_t _version = 0;  // never a version of the definitions
    VariableBase* _found = nullptr;
};

}  // namespace Brackenfold::VuvodFramework

#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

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

// The definitions of one collection by variable name (as SaveManager::GetPersistentVariableBase(collection,
// name) finds them; null when none), each looked up again only once the definitions have changed.
class VariablesOfCollection {
public:
    explicit VariablesOfCollection(std::string collection) : _collection(std::move(collection)) {}
    VariableBase* Find(const std::string& name);

private:
    std::string _collection;
    uint64_t _version = 0;  // never a version of the definitions
    std::unordered_map<std::string, VariableBase*> _found;
};

}  // namespace Brackenfold::VuvodFramework

#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework {

class VariableBase;

// A named group of variables. The name and description are authored; the name-to-GUID map and the GUID
// list are built at start-up from the definitions that name this collection.
class Collection {
public:
    std::string nameCollection;
    std::string description;
    std::map<std::string, platform::Guid, std::less<>> VarsID;
    std::vector<platform::Guid> Vars;

    Collection() = default;
    explicit Collection(std::string name, std::string description = {}) : nameCollection(std::move(name)), description(std::move(description)) {}
    // Adds each definition; a repeated name is a programming error (std::invalid_argument).
    Collection(std::string name, const std::vector<const VariableBase*>& definitions);
    virtual ~Collection() = default;

    virtual const std::string& Description() const { return description; }

    void AddVarsID(const std::vector<const VariableBase*>& definitions);
    // Maps the name to the GUID unless the name is present; appends the GUID unless present.
    void AddVarID(const VariableBase& definition);

    // The GUID of a name; the empty GUID for an empty name or one not in the collection.
    platform::Guid GetVariableID(std::string_view name) const;
    VariableBase* GetVariable(std::string_view name) const;
    VariableBase* GetVariable(const platform::Guid& id) const;
    // The definitions of Vars in order (null where a GUID has no definition).
    std::vector<VariableBase*> GetListVariables() const;
    std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }

    bool ContainVariable(const platform::Guid& id) const;
    bool ContainVariable(std::string_view name) const;
    bool ContainVariable(const VariableBase& definition) const;

    // False for "ToDelete"; otherwise whether every variable of the collection was made in the editor.
    bool IsEditable() const;

    int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
    bool Equals(const Collection& other) const { return nameCollection == other.nameCollection; }
    size_t GetHashCode() const { return std::hash<std::string>{}(nameCollection); }
    bool operator==(const Collection& other) const { return Equals(other); }
};

// The authored collections and the run-time map from collection name to its index.
class CollectionController {
public:
    std::vector<Collection> Collections;
    std::map<std::string, int, std::less<>> CollectionsNames;

    // The index of a mapped name, or -1.
    int GetCollectionListID(std::string_view name) const;
    // Through the map; when the name is not mapped, the first collection with exactly that name; else null.
    Collection* GetCollection(std::string_view name);
    const Collection* GetCollection(std::string_view name) const;
    bool CollectionExist(std::string_view name) const { return GetCollection(name) != nullptr; }
    // Maps the collection's name to the index (a null collection is skipped). A name already mapped keeps
    // its first index; false then.
    bool ReindexColection(const Collection* collection, int index);
};

}  // namespace Brackenfold::VuvodFramework

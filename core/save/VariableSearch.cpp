// The variable browser's listing and search over the collections of the save.
#include "core/save/SaveManager.h"
#include "platform/system/Regex.h"
#include "platform/system/TextCase.h"

namespace Brackenfold::VuvodFramework {

namespace {

// A null type means no filter. With a filter, a variable that has no data type is left out. The
// type_info objects are compared by value, because their addresses needn't be the same for one
// type.
bool OfType(const VariableBase& v, const std::type_info* type) {
    if (!type) return true;
    const std::type_info* own = v.DataType();
    return own && *own == *type;
}

// Every defined variable of a collection, in its list order.
template <typename F>
void EachVariable(const Collection& collection, F&& f) {
    for (VariableBase* v : collection.GetListVariables())
        if (v) f(*v);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SaveManager::GetAllVariablesKeys(const std::type_info* type) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const Collection& collection : SaveScritableFile()->Collections.Collections)
        EachVariable(collection, [&](const VariableBase& v) {
            if (OfType(v, type)) keys.emplace_back(v.FullPath(), v.IdVariable().ToString());
        });
    return keys;
}

// A key of the form collection:name searches inside the collections of exactly that name; other
// keys are tried on collection names and variable names alike. Letter case is ignored, and the
// results follow collection order, then list order.
std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                    const std::type_info* type) {
    auto matches = [CoincideOnlyAtStart](const std::string& lowerText, std::string_view lowerKey) {
        // An empty key is found in any text, so it lists all variables that pass the type filter.
        return CoincideOnlyAtStart ? lowerText.starts_with(lowerKey) : lowerText.find(lowerKey) != std::string::npos;
    };
    std::vector<std::string> found;
    auto listWhere = [&](const Collection& collection, auto&& accept) {
        EachVariable(collection, [&](const VariableBase& v) {
            if (OfType(v, type) && accept(v)) found.push_back(v.FullPath());
        });
    };
    auto all = [](const VariableBase&) { return true; };
    const std::vector<Collection>& collections = SaveScritableFile()->Collections.Collections;

    // Needs exactly one colon with text before it; the part after it may be empty. a:b:c fails
    // here and is searched as a plain key.
    static const platform::Regex qualified("^([^:]+):([^:]*)$");
    const platform::Regex::Match m = qualified.FirstMatch(key);
    if (m.Success) {
        const std::string collectionPart = platform::ToLowerInvariant(m.Groups[1].Value);
        const std::string namePart = platform::ToLowerInvariant(m.Groups[2].Value);
        for (const Collection& collection : collections) {
            if (platform::ToLowerInvariant(collection.nameCollection) != collectionPart) continue;
            if (namePart.empty()) listWhere(collection, all);
            else listWhere(collection, [&](const VariableBase& v) { return matches(platform::ToLowerInvariant(v.NameVariable()), namePart); });
        }
        return found;
    }

    const std::string lowerKey = platform::ToLowerInvariant(key);
    for (const Collection& collection : collections) {
        // A matching collection name lists the whole collection, otherwise its variables are
        // tested by name. As these are alternatives, a variable matching both ways is listed once.
        if (matches(platform::ToLowerInvariant(collection.nameCollection), lowerKey)) listWhere(collection, all);
        else listWhere(collection, [&](const VariableBase& v) { return matches(platform::ToLowerInvariant(v.NameVariable()), lowerKey); });
    }
    return found;
}

}  // namespace Brackenfold::VuvodFramework

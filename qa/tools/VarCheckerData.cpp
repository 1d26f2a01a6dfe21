/*
 * Holds build keys as text values grouped into collections and compares them with defaults loaded
 * from resources. A VarCheckerData starts as a copy of the defaults; Read can then replace its
 * working lists, Namespace and Class, while Collections and Vars stay as the reference. The two
 * sides are matched by name, because a collection or key may stand at different positions in each.
 * Lookups, the JSON merge and the generated C# source all start from the working lists. Entry k of
 * Namespace belongs to entry k of Class, so an edit must keep both in step.
 */
#include "qa/tools/VarCheckerData.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

using platform::Log;

namespace {

// Gives the first match, so with duplicate names the later ones are never found; -1 means absent.
int IndexOf(const std::vector<std::string>& list, const std::string& name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <typename T>
void InsertClamped(std::vector<T>& list, size_t position, T value) {
    // Inserting past the end of a vector is undefined, so a position that is too large becomes an
    // append: position 5 in a list of 2 inserts at 2.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), std::move(value));
}

}  // namespace

// ---- VarCheckerDataMember ----

VarCheckerDataMember::VarCheckerDataMember(const VarTable& variable) {
    // The key list sets the length. Keys a, b with the single value 1 give the values 1 and "",
    // and values beyond the last key are dropped.
    for (size_t i = 0; i < variable[0].size(); ++i) {
        Variable.push_back(variable[0][i]);
        Value.push_back(i < variable[1].size() ? variable[1][i] : std::string());
    }
}

// Takes both lists as they are, without evening out their lengths; code that reads Value checks
// its size for that reason.
VarCheckerDataMember::VarCheckerDataMember(std::vector<std::string> variable, std::vector<std::string> value)
    : Variable(std::move(variable)), Value(std::move(value)) {}

void VarCheckerDataMember::AddVariable(const std::string& name, const std::string& value) {
    // A key that already exists keeps its old value; adding does not overwrite.
    if (name.empty() || IndexOf(Variable, name) >= 0) return;
    Variable.push_back(name);
    Value.push_back(value);
}

void VarCheckerDataMember::RemoveVariable(const std::string& name) {
    if (name.empty()) return;
    const int index = IndexOf(Variable, name);
    if (index >= 0) RemoveVariable(index);
}

void VarCheckerDataMember::RemoveVariable(int index) {
    // The index must lie within both lists, otherwise neither changes. Erasing from just one would
    // pair every later key with its neighbour's value.
    if (index < 0 || static_cast<size_t>(index) >= Variable.size() || static_cast<size_t>(index) >= Value.size()) return;
    Variable.erase(Variable.begin() + index);
    Value.erase(Value.begin() + index);
}

// ---- the defaults ----

const VarCheckerDefaults& VarCheckerDefaults::Get() {
    // A static object, so the reference returned when the asset is missing stays valid after the
    // call. Callers then see no default collections and need no null check.
    static const VarCheckerDefaults empty;
    const auto* loaded = platform::Resources::Load<VarCheckerDefaults>(ResourcePath);
    if (!loaded) {
        Log::Error(std::string("[VarCheckerData] The default build keys \"") + ResourcePath + "\" are missing; no defaults.");
        return empty;
    }
    return *loaded;
}

void VarCheckerDefaults::Read(const platform::AssetReader& reader) {
    reader.Read("comment", comment);
    // Cleared first so that a second read replaces the defaults. Each record then adds one name
    // and one table, which keeps Vars[k] the table of Collections[k].
    Collections.clear();
    Vars.clear();
    reader.ForEachRecord("Collections", [this](const platform::AssetReader& r) {
        std::string name;
        VarTable table;
        r.Read("name", name);
        r.Read("Variable", table[0]);
        r.Read("Value", table[1]);
        Collections.push_back(name);
        Vars.push_back(std::move(table));
    });
}

// ---- VarCheckerData ----

VarCheckerData::VarCheckerData() {
    const VarCheckerDefaults& defaults = VarCheckerDefaults::Get();
    comment = defaults.comment;
    Collections = defaults.Collections;
    Vars = defaults.Vars;
    // Seeds the working lists from the defaults, with each table turned into a member whose values
    // are padded to its keys.
    for (size_t k = 0; k < Collections.size(); ++k) {
        Namespace.push_back(Collections[k]);
        Class.emplace_back(Vars[k]);
    }
}

VarCheckerData* VarCheckerData::Instance() {
    // A failed load leaves the pointer null, so the caller gets null and the next call tries
    // again.
    if (!instance) instance = platform::Resources::Load<VarCheckerData>(ResourcePath);
    return instance;
}

// Forgets the pointer without deleting the object; the next Instance() asks Resources again.
void VarCheckerData::ResetStatics() { instance = nullptr; }

void VarCheckerData::Read(const platform::AssetReader& reader) {
    reader.Read("comment", comment);
    // A list the asset lacks keeps its present contents, which are the defaults in a newly built
    // object.
    if (reader.Has("Namespace")) reader.Read("Namespace", Namespace);
    if (reader.Has("Class")) {
        Class.clear();
        reader.ForEachRecord("Class", [this](const platform::AssetReader& r) {
            VarCheckerDataMember member;
            r.Read("Variable", member.Variable);
            r.Read("Value", member.Value);
            Class.push_back(std::move(member));
        });
    }
    if (Class.size() != Namespace.size()) {
        Log::Error("[VarCheckerData] The asset names " + std::to_string(Namespace.size()) + " collections but holds keys for " +
                   std::to_string(Class.size()) + "; the missing ones are empty.");
        // Works in both directions: with 3 names and 2 members the third collection gets no keys,
        // and with 1 name and 2 members the second member is dropped.
        Class.resize(Namespace.size());
    }
}

// Translates a position in Namespace into one in Collections by way of the name. With Namespace
// {Own, Ads} and Collections {Ads}, position 1 gives ColIndex 0 and true, while position 0 gives
// -1 and false. ColIndex is written on every path.
bool VarCheckerData::IsSystemCollection(int Collection, int& ColIndex) const {
    ColIndex = -1;
    if (Collection < 0 || static_cast<size_t>(Collection) >= Namespace.size()) return false;
    ColIndex = IndexOf(Collections, Namespace[static_cast<size_t>(Collection)]);
    return ColIndex >= 0;
}

bool VarCheckerData::IsSystemCollection(const std::string& Collection, int& ColIndex) const {
    const int position = IndexOf(Namespace, Collection);
    if (position < 0) {
        ColIndex = -1;
        return false;
    }
    return IsSystemCollection(position, ColIndex);
}

// The pointer leads into Vars, so it holds only as long as that list is not changed. Null means
// that the collection is not one of the defaults.
const VarTable* VarCheckerData::DefaultTable(int Collection) const {
    int colIndex = -1;
    if (!IsSystemCollection(Collection, colIndex) || static_cast<size_t>(colIndex) >= Vars.size()) return nullptr;
    return &Vars[static_cast<size_t>(colIndex)];
}

// Tests whether a default exists, not whether it has text: a key whose default value is empty is
// still a system key.
bool VarCheckerData::IsSystemVar(int Collection, int Index) const { return DefaultValue(Collection, Index).has_value(); }

bool VarCheckerData::IsSystemVar(int Collection, const std::string& Name) const {
    if (Collection < 0 || static_cast<size_t>(Collection) >= Class.size()) return false;
    // The name must be among the collection's present keys first; a default key missing from Class
    // gives false here.
    const int index = IndexOf(Class[static_cast<size_t>(Collection)].Variable, Name);
    return index >= 0 && IsSystemVar(Collection, index);
}

bool VarCheckerData::IsSystemVar(const std::string& Collection, int Index) const {
    const int position = IndexOf(Namespace, Collection);
    return position >= 0 && IsSystemVar(position, Index);
}

bool VarCheckerData::IsSystemVar(const std::string& Collection, const std::string& Name) const {
    const int position = IndexOf(Namespace, Collection);
    return position >= 0 && IsSystemVar(position, Name);
}

// Returns the default's value, not the present one, which GetStativVar gives. Index counts in the
// working member and its name is then sought in the default table, so a key that has moved from 0
// to 2 still finds its default. No default gives nullopt; a default without a value gives an empty
// string.
std::optional<std::string> VarCheckerData::DefaultValue(int Collection, int Index) const {
    const VarTable* table = DefaultTable(Collection);
    // A non-null table already proves that Collection is not negative, so the cast is sound.
    if (!table || Index < 0 || static_cast<size_t>(Collection) >= Class.size()) return std::nullopt;
    const VarCheckerDataMember& member = Class[static_cast<size_t>(Collection)];
    if (static_cast<size_t>(Index) >= member.Variable.size()) return std::nullopt;
    // The names searched are the matching default collection's own.
    const int position = IndexOf((*table)[0], member.Variable[static_cast<size_t>(Index)]);
    if (position < 0) return std::nullopt;
    return static_cast<size_t>(position) < (*table)[1].size() ? (*table)[1][static_cast<size_t>(position)] : std::string();
}

// Reads the present value and does not care whether the key has a default. An unknown collection
// or key gives nullopt, a key without a value an empty string.
std::optional<std::string> VarCheckerData::GetStativVar(const std::string& Collection, const std::string& Name) const {
    const int position = IndexOf(Namespace, Collection);
    if (position < 0 || static_cast<size_t>(position) >= Class.size()) return std::nullopt;
    const VarCheckerDataMember& member = Class[static_cast<size_t>(position)];
    const int index = IndexOf(member.Variable, Name);
    if (index < 0) return std::nullopt;
    return static_cast<size_t>(index) < member.Value.size() ? member.Value[static_cast<size_t>(index)] : std::string();
}

// Changes toCompare itself, then returns it as JSON. Only what is missing is added, at its default
// position where possible; existing values and extra collections or keys stay. With defaults {A,
// B} and Namespace {X}, A goes in at 0 and B at 1, giving {A, B, X}.
std::string VarCheckerData::UpdateJSON(VarCheckerData& toCompare) const {
    // Both lists must be equally long before the merge, or an insertion at the same position would
    // separate names from their keys.
    toCompare.Class.resize(toCompare.Namespace.size());
    for (size_t k = 0; k < Collections.size() && k < Vars.size(); ++k) {
        const int found = IndexOf(toCompare.Namespace, Collections[k]);
        if (found < 0) {
            const size_t at = std::min(k, toCompare.Namespace.size());
            InsertClamped(toCompare.Namespace, at, Collections[k]);
            InsertClamped(toCompare.Class, at, VarCheckerDataMember(Vars[k]));
            continue;
        }
        // This reference would be invalidated by an insertion into Class; the loop below inserts
        // only into the member's own lists.
        VarCheckerDataMember& member = toCompare.Class[static_cast<size_t>(found)];
        // Evens out the values first, so that inserting key and value at the same i keeps them
        // paired.
        member.Value.resize(member.Variable.size());
        const VarTable& table = Vars[k];
        for (size_t i = 0; i < table[0].size(); ++i) {
            if (table[0][i].empty() || IndexOf(member.Variable, table[0][i]) >= 0) continue;
            InsertClamped(member.Variable, i, table[0][i]);
            InsertClamped(member.Value, i, i < table[1].size() ? table[1][i] : std::string());
        }
    }
    nlohmann::json out = {{"type", "VarCheckerData"}, {"comment", toCompare.comment}, {"Namespace", toCompare.Namespace}};
    // Made an array explicitly, so that no collections at all are written as [] and not as null.
    nlohmann::json members = nlohmann::json::array();
    for (const VarCheckerDataMember& m : toCompare.Class) members.push_back({{"Variable", m.Variable}, {"Value", m.Value}});
    out["Class"] = std::move(members);
    // The library's default object sorts its keys, so the text has Class, Namespace, comment,
    // type, whatever order they were set in.
    return out.dump(2);
}

std::string VarCheckerData::Escape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    // Unsigned matters: as signed chars, bytes from 0x80 up would be negative, pass the < 0x20
    // test and be escaped. This way UTF-8 text goes through unchanged.
    for (unsigned char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    out += code;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// The first entry is the comment, followed by one class per collection with keys. Collection N
// with key K and value V gives a namespace N holding the class KeysFile, whose line for K is
// indented by two tabs. A collection without a name gets its class at the top level.
std::vector<std::string> VarCheckerData::GenerateVarsFile() const {
    std::vector<std::string> lines{comment};
    int depth = 0;
    auto tabs = [](int n) { return std::string(static_cast<size_t>(std::max(n, 0)), '\t'); };
    for (size_t c = 0; c < Namespace.size() && c < Class.size(); ++c) {
        const VarCheckerDataMember& member = Class[c];
        if (member.Variable.empty()) continue;
        const std::string& name = Namespace[c];
        if (!name.empty()) {
            lines.push_back(tabs(depth) + "namespace " + name);
            // Needs no tabs, as depth is back at 0 whenever a new collection begins.
            lines.push_back("{");
            ++depth;
        }
        lines.push_back(tabs(depth) + "public static class KeysFile");
        lines.push_back(tabs(depth) + "{");
        for (size_t i = 0; i < member.Variable.size(); ++i) {
            const std::string value = i < member.Value.size() ? member.Value[i] : std::string();
            lines.push_back(tabs(depth + 1) + "public static string " + member.Variable[i] + " = \"" + Escape(value) + "\";");
        }
        lines.push_back(tabs(depth) + "}");
        if (!name.empty()) {
            // Lowered before the brace is written, so that it lines up with its namespace line.
            --depth;
            lines.push_back(tabs(depth) + "}");
        }
        lines.push_back("");
    }
    return lines;
}

NH_REGISTER_ASSET(VarCheckerDefaults);
NH_REGISTER_ASSET(VarCheckerData);

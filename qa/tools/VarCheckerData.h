#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

// A two-row table of one collection's keys: row 0 the names, row 1 the values.
using VarTable = std::array<std::vector<std::string>, 2>;

// One collection's keys and their values (parallel lists).
class VarCheckerDataMember {
public:
    VarCheckerDataMember() = default;
    // One entry per column: the name, and the value or "" where the value row has none.
    explicit VarCheckerDataMember(const VarTable& variable);
    VarCheckerDataMember(std::vector<std::string> variable, std::vector<std::string> value);

    // Appends the pair unless the name is empty or already present.
    void AddVariable(const std::string& name, const std::string& value);
    // Removes the pair of a present, non-empty name.
    void RemoveVariable(const std::string& name);
    // Removes the pair at an index that lies within both lists.
    void RemoveVariable(int index);

    std::vector<std::string> Variable;
    std::vector<std::string> Value;
};

// The framework's default build keys: the header of the generated text and, per default collection, its
// key table. A data file at "Tools/VarCheckerDefaults".
class VarCheckerDefaults : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "Tools/VarCheckerDefaults";
    std::string comment;
    std::vector<std::string> Collections;
    std::vector<VarTable> Vars;

    // The loaded defaults; empty (logged once per world) when the data file is missing.
    static const VarCheckerDefaults& Get();
    void Read(const platform::AssetReader& reader) override;
};

// The data the build keys' source text is generated from: the asset's keys per collection, merged with the
// framework's defaults. Build tooling loads it (resource path "VarCheckerData") and writes the lines of
// `GenerateVarsFile` to a file; the running game reads its keys from its build settings instead.
class VarCheckerData : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "VarCheckerData";

    std::string comment;
    std::vector<std::string> Collections;
    std::vector<VarTable> Vars;
    std::vector<VarCheckerDataMember> Class;
    std::vector<std::string> Namespace;

    // A new asset: the defaults.
    VarCheckerData();
    // The loaded asset; loaded from "VarCheckerData" when unset (null when there is none).
    static VarCheckerData* Instance();
    static void ResetStatics();

    bool IsSystemCollection(int Collection, int& ColIndex) const;
    bool IsSystemCollection(const std::string& Collection, int& ColIndex) const;
    bool IsSystemVar(int Collection, int Index) const;
    bool IsSystemVar(int Collection, const std::string& Name) const;
    bool IsSystemVar(const std::string& Collection, int Index) const;
    bool IsSystemVar(const std::string& Collection, const std::string& Name) const;
    std::optional<std::string> DefaultValue(int Collection, int Index) const;
    std::optional<std::string> GetStativVar(const std::string& Collection, const std::string& Name) const;

    // Merges the defaults into `toCompare` (by collection name) and returns it as JSON.
    std::string UpdateJSON(VarCheckerData& toCompare) const;
    // The generated source text: the header, then one class per collection with keys.
    std::vector<std::string> GenerateVarsFile() const;
    // A value as it may stand between double quotes in the generated text.
    static std::string Escape(const std::string& value);

    void Read(const platform::AssetReader& reader) override;

private:
    static inline VarCheckerData* instance = nullptr;
    // The default collection's table for the asset's collection, or null.
    const VarTable* DefaultTable(int Collection) const;
};

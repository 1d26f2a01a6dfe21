#pragma once
#include <string>
#include <string_view>

namespace platform {
class SceneReader;
}

namespace platform::dialogue {

// A value of the flowchart dialogue package that is either given directly or read from a named
// flowchart variable (the key; empty for a direct value). Flowchart::Resolve reads one.
struct IntegerData {
    int integerVal = 0;
    std::string integerRef;  // the variable's key; empty for a direct value
};

struct FloatData {
    float floatVal = 0;
    std::string floatRef;
};

struct BooleanData {
    bool booleanVal = false;
    std::string booleanRef;
};

struct StringData {
    std::string stringVal;
    std::string stringRef;
};

// Reads a value field of a command: "key": value, "keyRef": "variable", or "key": {"value": v, "ref":
// "variable"}.
void ReadValueData(SceneReader& reader, std::string_view key, IntegerData& out);
void ReadValueData(SceneReader& reader, std::string_view key, FloatData& out);
void ReadValueData(SceneReader& reader, std::string_view key, BooleanData& out);
void ReadValueData(SceneReader& reader, std::string_view key, StringData& out);

}  // namespace platform::dialogue

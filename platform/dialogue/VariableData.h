#pragma once
#include <string>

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

}  // namespace platform::dialogue

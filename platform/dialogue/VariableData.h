#pragma once
#include <string>

namespace platform::dialogue {

// A value of the flowchart dialogue package that is either given directly or read from a named
// flowchart variable.
struct IntegerData {
    int integerVal = 0;
    std::string integerRef;  // the variable's key; empty for a direct value
};

struct FloatData {
    float floatVal = 0;
    std::string floatRef;
};

}  // namespace platform::dialogue

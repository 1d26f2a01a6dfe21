#pragma once
#include <string>
#include <string_view>

namespace platform::dialogue {
class Flowchart;
}

namespace platform::dialogue {

// Expands the localization and variable tags of dialogue texts:
//   {%KEY} or {%KEY%}   the key's localized text, "[%KEY]" when the tables lack it
//   {$name}             the flowchart's Private variable of that key, else the saved variable whose
//                       lower-case GUID the name holds, else "[$name]"
// A value that holds tags is expanded by the next pass; the passes stop when one changes nothing, and
// after MaxPasses (a value holding its own tag ends). Then the package's string substituter runs
// (Public and Global variables of every flowchart, the text table). Main thread only.
class SubstituteText {
public:
    static constexpr std::string_view SubstituteVariableRegexString = R"((?:{%([^{}%\s]+)%?})|(?:{\$([^{}\$\s]+)}))";
    static constexpr int MaxPasses = 10;
    static constexpr int SubstituterDepth = 5;

    // The expanded text; the input itself when nothing changed.
    static std::string SubstituteVariables(std::string_view input, const Flowchart* flowchart);
    // Whether the last expansion found any tag.
    static bool SuccessMatch() { return successMatch; }

private:
    static inline bool successMatch = false;
};

}  // namespace platform::dialogue

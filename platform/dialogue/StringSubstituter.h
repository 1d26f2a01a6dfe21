#pragma once
#include <string>
#include <string_view>

namespace platform::dialogue {

// Something that replaces tags in a text; true when it changed the text.
class ISubstitutionHandler {
public:
    virtual ~ISubstitutionHandler() = default;
    virtual bool SubstituteStrings(std::string& text) = 0;
};

// Expands the "{$key}" tags of a text: the Public and Global variables of every live flowchart (in
// creation order), then the ids of the text table, then the registered handlers. A value may hold
// tags of its own, expanded by the next pass; the passes stop at the depth (5 by default), so a value
// that holds its own tag ends with the tag still in it.
class StringSubstituter {
public:
    explicit StringSubstituter(int recursionDepth = 5) : _recursionDepth(recursionDepth) {}
    int RecursionDepth() const { return _recursionDepth; }

    // True when any pass changed the text.
    bool SubstituteStrings(std::string& text) const;
    std::string SubstituteStrings(std::string_view text) const;

    // Handlers of higher layers, run after the built-in ones in registration order.
    static void RegisterHandler(ISubstitutionHandler* handler);
    static void UnregisterHandler(ISubstitutionHandler* handler);
    static void ClearHandlers();

private:
    int _recursionDepth;
};

// Picks the variations of a text: each "[a|b|c]" becomes one of its parts, drawn with the engine's random
// generator ("[a]", without a bar, stays as it is).
std::string SelectVariations(std::string_view text);

}  // namespace platform::dialogue

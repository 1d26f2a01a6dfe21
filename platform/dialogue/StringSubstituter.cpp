#include "platform/dialogue/StringSubstituter.h"

#include <algorithm>
#include <vector>

#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/Engine.h"
#include "platform/system/Random.h"
#include "platform/system/Regex.h"

namespace platform::dialogue {

namespace {
std::vector<ISubstitutionHandler*>& Handlers() {
    static std::vector<ISubstitutionHandler*> handlers;
    return handlers;
}

bool SubstituteTextTable(std::string& text) {
    if (!TextTable::Installed() || text.find("{$") == std::string::npos) return false;
    static const Regex tag(R"(\{\$([^{}$\s]+)\})");
    bool changed = false;
    std::string out = tag.Replace(text, [&](const Regex::Match& m) {
        if (auto found = TextTable::Find(m.Groups[1].Value)) {
            changed = true;
            return *found;
        }
        return m.Value;
    });
    if (changed) text = std::move(out);
    return changed;
}
}  // namespace

bool StringSubstituter::SubstituteStrings(std::string& text) const {
    bool any = false;
    for (int pass = 0; pass < _recursionDepth; ++pass) {
        bool changed = false;
        for (Flowchart* f : Flowchart::CachedFlowcharts())
            if (f->gameObject()->activeInHierarchy()) changed |= f->SubstituteOwnVariables(text, true);
        changed |= SubstituteTextTable(text);
        for (ISubstitutionHandler* h : std::vector<ISubstitutionHandler*>(Handlers())) changed |= h->SubstituteStrings(text);
        if (!changed) break;
        any = true;
    }
    return any;
}

std::string StringSubstituter::SubstituteStrings(std::string_view text) const {
    std::string out(text);
    SubstituteStrings(out);
    return out;
}

void StringSubstituter::RegisterHandler(ISubstitutionHandler* handler) {
    if (handler && std::find(Handlers().begin(), Handlers().end(), handler) == Handlers().end()) Handlers().push_back(handler);
}
void StringSubstituter::UnregisterHandler(ISubstitutionHandler* handler) { std::erase(Handlers(), handler); }
void StringSubstituter::ClearHandlers() { Handlers().clear(); }

std::string SelectVariations(std::string_view text) {
    if (text.find('|') == std::string_view::npos) return std::string(text);
    static const Regex group(R"(\[([^\[\]]*\|[^\[\]]*)\])");
    return group.Replace(text, [](const Regex::Match& m) {
        std::vector<std::string> parts;
        const std::string& inner = m.Groups[1].Value;
        size_t start = 0;
        for (size_t bar; (bar = inner.find('|', start)) != std::string::npos; start = bar + 1)
            parts.push_back(inner.substr(start, bar - start));
        parts.push_back(inner.substr(start));
        return parts[Random::Range(0, static_cast<int32_t>(parts.size()))];
    });
}

}  // namespace platform::dialogue

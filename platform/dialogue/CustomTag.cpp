/*
 * Keeps a list of the tags created and rewrites dialogue texts with those currently active. Tags
 * work one after another on the same text, so a later tag also sees what an earlier one put in.
 */
#include "platform/dialogue/CustomTag.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/ActiveList.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(CustomTag);

namespace {
ActiveList<CustomTag>& Created() {
    static ActiveList<CustomTag> list;
    return list;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, and a non-empty replacement would make the text
    // grow without end.
    if (from.empty()) return;
    // Moving past the replacement keeps it from being searched again, so replacing "b" with "bb"
    // ends.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}
}  // namespace

CustomTag::CustomTag() { Created().Add(this); }

std::vector<CustomTag*> CustomTag::ActiveCustomTags() {
    std::vector<CustomTag*> out;
    for (CustomTag* t : Created().Items())
        if (t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

std::string CustomTag::ApplyTags(std::string text) {
    for (CustomTag* t : ActiveCustomTags()) {
        // An empty replacement simply removes the start symbol.
        ReplaceAll(text, t->tagStartSymbol, t->replaceTagStartWith);
        if (!t->tagEndSymbol.empty() && !t->replaceTagEndWith.empty()) ReplaceAll(text, t->tagEndSymbol, t->replaceTagEndWith);
    }
    return text;
}

void CustomTag::Deserialize(SceneReader& r) {
    r.Read("tagStartSymbol", tagStartSymbol);
    r.Read("tagEndSymbol", tagEndSymbol);
    r.Read("replaceTagStartWith", replaceTagStartWith);
    r.Read("replaceTagEndWith", replaceTagEndWith);
}

}  // namespace platform::dialogue

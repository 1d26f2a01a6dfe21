#include "core/save/SaveText.h"

#include <unordered_set>

#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

using platform::OrderedJson;

// Written directly into one string, byte for byte what an ordered_json tree of the records dumps with
// dump(-1, ' ', false, replace): one tree per record cost more than the whole text.
namespace {
// The lowercase 8-4-4-4-12 form Guid::AppendTo writes.
bool IsLowercaseGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::string SaveText::Write(const std::vector<UserVariableBase>& records) {
    constexpr std::string_view kValue = "{\"value\":", kId = ",\"IdVariable\":", kEnd = "}";
    size_t estimate = 2;
    for (const UserVariableBase& r : records)
        estimate += kValue.size() + kId.size() + kEnd.size() + 1 + r.idVariable.size() + 2 + (r.value ? r.value->size() + 2 : 4);
    std::string text;
    text.reserve(estimate + estimate / 8);
    text.push_back('[');
    for (const UserVariableBase& r : records) {
        if (&r != records.data()) text.push_back(',');
        text += kValue;
        // Invalid UTF-8 in a value text is replaced rather than failing the whole write.
        if (r.value) platform::AppendJsonString(text, *r.value);
        else text += "null";
        text += kId;
        // Written through the GUID, so a record loaded with an upper-case GUID is written lowercase; a text
        // in that form already (every record the game writes) is its own output.
        if (IsLowercaseGuidText(r.idVariable)) {
            text.push_back('"');
            text += r.idVariable;
            text.push_back('"');
        } else if (auto id = platform::Guid::TryParse(r.idVariable)) {
            text.push_back('"');
            id->AppendTo(text);
            text.push_back('"');
        } else {
            platform::AppendJsonString(text, r.idVariable);
        }
        text += kEnd;
    }
    text.push_back(']');
    return text;
}

std::optional<std::vector<UserVariableBase>> SaveText::Read(std::string_view text, std::string* error, bool logSkipped, size_t* skipped) {
    if (skipped) *skipped = 0;
    std::vector<UserVariableBase> records;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return records;
    std::string reason;
    auto doc = platform::TryParseOrderedJson(text, &reason);
    if (!doc) {
        if (error) *error = "it is not valid JSON (" + reason + ")";
        return std::nullopt;
    }
    if (doc->is_null()) return records;
    if (!doc->is_array()) {
        if (error) *error = "it is not a JSON array";
        return std::nullopt;
    }
    auto skip = [&](size_t index, const std::string& why) {
        if (skipped) ++*skipped;
        if (logSkipped)
            platform::Log::Warning("[SaveManager] The stored value at position " + std::to_string(index) + " was skipped: " + why + ".");
    };
    std::unordered_set<platform::Guid> seen;
    for (size_t i = 0; i < doc->size(); ++i) {
        const OrderedJson& item = (*doc)[i];
        if (!item.is_object()) {
            skip(i, "it is not an object");
            continue;
        }
        const OrderedJson* id = platform::FindMember(item, "IdVariable");
        std::string idText = id && id->is_string() ? id->get<std::string>() : std::string();
        auto guid = platform::Guid::TryParse(idText);
        if (!guid) {
            skip(i, "its GUID \"" + idText + "\" does not parse");
            continue;
        }
        if (!seen.insert(*guid).second) {
            skip(i, "its GUID " + guid->ToString() + " was already read; the first value is kept");
            continue;
        }
        std::optional<std::string> value;
        if (const OrderedJson* v = platform::FindMember(item, "value"); v && !v->is_null()) {
            if (v->is_string()) value = v->get<std::string>();
            else if (v->is_number()) value = v->dump();
            else if (v->is_boolean()) value = v->get<bool>() ? "True" : "False";
            else {
                skip(i, "its value is not a text");
                continue;
            }
        }
        records.emplace_back(std::move(idText), std::move(value));
    }
    return records;
}

}  // namespace Brackenfold::VuvodFramework

#include "platform/system/JsonGlue.h"

#include "platform/system/TextCase.h"

namespace platform {
namespace {
template <typename J>
const J* Find(const J& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(std::string(key));
    if (it != o.end()) return &*it;
    std::string lower = ToLowerInvariant(key);
    for (auto i = o.begin(); i != o.end(); ++i)
        if (ToLowerInvariant(i.key()) == lower) return &*i;
    return nullptr;
}
template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
}  // namespace

const Json* FindMember(const Json& o, std::string_view key) { return Find(o, key); }
const OrderedJson* FindMember(const OrderedJson& o, std::string_view key) { return Find(o, key); }
std::optional<Json> TryParseJson(std::string_view t, std::string* e) { return Parse<Json>(t, e); }
std::optional<OrderedJson> TryParseOrderedJson(std::string_view t, std::string* e) { return Parse<OrderedJson>(t, e); }

}  // namespace platform

/*
 * Moves quest identities between data and memory. ReadMember fills a Quest or a QuestType from a
 * bare number or from a record, and the JSON functions write and read the record form. The ID is
 * required in each form, while a missing name becomes an empty string.
 */
#include "progression/tracker/Quest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework::Quests {

const QuestType QuestType::Repeatable{0, "Repeatable"};
const QuestType QuestType::Milestone{1, "Milestone"};
const QuestType QuestType::Tutorial{2, "Tutorial"};

template <typename E>
bool ReadMember(const platform::AssetReader& r, std::string_view key, E& out) {
    if (r.Kind(key) == platform::FieldKind::Number) {
        int32_t id = 0;
        if (!r.Read(key, id)) return false;
        // A bare number leaves the name empty, which is enough for comparing, since members are
        // equal by ID.
        out = E(id, "");
        return true;
    }
    bool read = false;
    r.ReadRecord(key, [&](const platform::AssetReader& member) {
        int32_t id = 0;
        std::string name;
        if (!member.Read("id", id)) return;
        member.Read("name", name);
        out = E(id, name);
        read = true;
    });
    const platform::FieldKind kind = r.Kind(key);
    // Absent and null fields pass silently; other unreadable ones, such as a record without an ID,
    // are reported.
    if (!read && kind != platform::FieldKind::Absent && kind != platform::FieldKind::Null) r.Mistyped(key, "an enumeration ID or {\"id\", \"name\"}");
    return read;
}
// The template's body is visible only here, so each type read from another file needs its own
// instantiation to link.
template bool ReadMember<Quest>(const platform::AssetReader&, std::string_view, Quest&);
template bool ReadMember<QuestType>(const platform::AssetReader&, std::string_view, QuestType&);

namespace {
template <typename J>
void Write(J& j, const Quest& quest) {
    j = J::object();
    j["id"] = quest.ID();
    j["name"] = quest.Name();
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const Quest& quest) { Write(j, quest); }
void to_json(nlohmann::json& j, const Quest& quest) { Write(j, quest); }

void from_json(const nlohmann::json& j, Quest& quest) {
    quest = Quest(j.at("id").get<int32_t>(), j.value("name", std::string()));
}

}  // namespace Brackenfold::VuvodFramework::Quests

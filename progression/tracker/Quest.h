#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Enumeration.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::VuvodFramework::Quests {

// A quest's identity: an enumeration member with an ID and a name; two quests are the same when their IDs
// are. The tracker declares no members of its own: a game names its quests in its definitions.
class Quest : public ZQV_Framework::EnumerationOf<Quest> {
public:
    static constexpr std::string_view FullTypeName = "Brackenfold.VuvodFramework.Quests.Quest";
    using EnumerationOf::EnumerationOf;
    Quest() : EnumerationOf(0, "") {}
    static std::vector<const Quest*> DeclaredMembers() { return {}; }
};

// How a quest is measured: a repeatable from the progress it had when it became active, a milestone (and a
// tutorial quest) from zero.
class QuestType : public ZQV_Framework::EnumerationOf<QuestType> {
public:
    static constexpr std::string_view FullTypeName = "Brackenfold.VuvodFramework.Quests.QuestType";
    using EnumerationOf::EnumerationOf;
    QuestType() : EnumerationOf(0, "") {}
    static const QuestType Repeatable, Milestone, Tutorial;
    static std::vector<const QuestType*> DeclaredMembers() { return {&Repeatable, &Milestone, &Tutorial}; }
};

enum class QuestReward : int32_t { SoftCurrency = 0, HardCurrency = 1, Other = 2 };

// An enumeration member in data: its ID, or {"id", "name"}. False, leaving `out` as it is, when the field
// is absent or holds neither.
template <typename E>
bool ReadMember(const platform::AssetReader& r, std::string_view key, E& out);

// Quests in saved records are {"id": 7, "name": "Visitors"}.
void to_json(nlohmann::ordered_json& j, const Quest& quest);
void to_json(nlohmann::json& j, const Quest& quest);
void from_json(const nlohmann::json& j, Quest& quest);

}  // namespace Brackenfold::VuvodFramework::Quests

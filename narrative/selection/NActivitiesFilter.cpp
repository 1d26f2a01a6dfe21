/*
 * Narrows a scene's activities to those shown by passing one list of shared entries through a
 * chain of stages. The constructor turns forced ids and saved priorities into entries that are
 * held apart from the candidates until the shuffle puts them in front. AutomaticFilter runs the
 * whole chain, while Filter applies only the last three stages to activities it is given. The
 * group stage collects the backup entries that the final stage reads, so it has to come first.
 * Random stages share one stream, so changing the number or order of draws changes every later
 * pick.
 */
#include "narrative/selection/NActivitiesFilter.h"

#include <algorithm>
#include <unordered_set>

#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Brackenfold::NarrativeEngine {

namespace {

using Entry = NActivitiesFilter::Entry;
using Entries = NActivitiesFilter::Entries;
using ActivityList = NActivitiesFilter::ActivityList;
using State = NSceneController::RuntimeData::State;
using FilterType = State::FilterType;

// Linked entries are made without links of their own, which keeps the nesting to one level and
// stops two activities that overwrite each other from recursing forever. Each call makes a new
// entry, so two calls for the same activity give entries that compare as different.
Entry MakeEntry(NActivityData* data, bool withLinks) {
    auto entry = std::make_shared<NActivitiesFilter::Activity>();
    entry->data = data;
    if (withLinks)
        for (NActivityData* overwritten : data->ExclusionDependencies().OverwrittenActivities()) entry->linkedData.push_back(MakeEntry(overwritten, false));
    return entry;
}

// The character activity of an entry of kind Character, else null.
const NCharacterActivityData* AsCharacter(const Entry& entry) {
    if (!entry || !entry->data || entry->data->Type() != &NActivityType::Character) return nullptr;
    return dynamic_cast<const NCharacterActivityData*>(entry->data);
}

bool SharesCharacter(const NCharacterActivityData& a, const NCharacterActivityData& b) {
    for (const std::string& name : a.characters)
        if (b.HasVuvodCharacter(name)) return true;
    return false;
}

// Entries are compared by pointer here, so a second entry made for the same activity is not found.
// HoldsActivity compares the activity instead and does find it; choose between them with care.
bool Contains(const Entries& list, const Entry& entry) { return std::find(list.begin(), list.end(), entry) != list.end(); }
bool Contains(const ActivityList& list, const NActivityData* activity) { return std::find(list.begin(), list.end(), activity) != list.end(); }
bool HoldsActivity(const Entries& list, const NActivityData* activity) {
    return std::any_of(list.begin(), list.end(), [activity](const Entry& e) { return e->data == activity; });
}

// Order and duplicates are kept: an activity held by two entries appears twice.
ActivityList ActivitiesOf(const Entries& list) {
    ActivityList out;
    out.reserve(list.size());
    for (const Entry& e : list) out.push_back(e->data);
    return out;
}

// Appends the entry and its linked entries to `out`, each once.
void AddWithLinks(Entries& out, const Entry& entry) {
    if (!Contains(out, entry)) out.push_back(entry);
    for (const Entry& link : entry->linkedData)
        if (!Contains(out, link)) out.push_back(link);
}

// Takes the entries of `gone` out of the candidates (by identity) and appends them to `removed`.
void TakeOut(Entries& candidates, Entries& removed, const Entries& gone) {
    // All of `gone` is appended to `removed`, even entries that were not candidates. With
    // candidates {A, B} and `gone` {B, L}, where L is linked to B, A stays and both B and L are
    // recorded as removed.
    if (gone.empty()) return;
    const std::unordered_set<const NActivitiesFilter::Activity*> set = [&] {
        std::unordered_set<const NActivitiesFilter::Activity*> s;
        for (const Entry& e : gone) s.insert(e.get());
        return s;
    }();
    std::erase_if(candidates, [&set](const Entry& e) { return set.contains(e.get()); });
    removed.insert(removed.end(), gone.begin(), gone.end());
}

// A character set's group key: the names sorted and joined with ",".
std::string GroupKey(const NCharacterActivityData& activity) {
    // The sort works on a copy, so the activity keeps its own order. Characters listed as B, A and
    // as A, B both give the key "A,B" and land in one group.
    std::vector<std::string> names = activity.characters;
    std::sort(names.begin(), names.end());
    std::string key;
    for (size_t i = 0; i < names.size(); ++i) key += (i ? "," : "") + names[i];
    return key;
}

// `list` only names the source of the id in the warning. Callers must expect null and skip the id.
NActivityData* Lookup(int32_t id, std::string_view list) {
    NActivityData* activity = NActivityDatabase::GetActivityById(id);
    if (!activity)
        platform::Log::Warning("[NActivitiesFilter] The " + std::string(list) + " activity " + std::to_string(id) +
                               " is not in the activity database; it is skipped.");
    return activity;
}

}  // namespace

NActivitiesFilter::NActivitiesFilter(NSceneData* scene, IdList ids, bool checkUnlockedItems)
    : sceneData(scene), overwrittenActivitiesIds(std::move(ids)) {
    // Built in the body because the id list is declared after this member: an initializer here
    // would run before the ids were stored. The raw ids are kept too, since Filter must tell an
    // activity forced by id from one that came in as a priority or as an overwritten activity.
    overwrittenActivities = FilterOverwrittenActivities(overwrittenActivitiesIds, checkUnlockedItems);
}

VuvodRandom::Block& NActivitiesFilter::Stream() {
    // The block is fetched on first use and then kept, so a selection without draws, such as one
    // made by Filter, never sets up the stream.
    if (!_stream) {
        _stream = VuvodRandom::GetBlock(std::string(NSceneController::ActivitiesRandomBlockKey));
        if (!_stream) {
            NSceneController::RuntimeData::Initialize();
            _stream = VuvodRandom::GetBlock(std::string(NSceneController::ActivitiesRandomBlockKey));
        }
    }
    return *_stream;
}

// An overwritten activity gets two separate entries, one inside the links and one in the returned
// list. For activity 5 overwriting 6 the list is 5 (linked to a 6) and another 6, and removing one
// 6 by identity leaves the other.
Entries NActivitiesFilter::GetActivityWithOverwritten(NActivityData* activityData) {
    Entries out{MakeEntry(activityData, true)};
    for (NActivityData* overwritten : activityData->ExclusionDependencies().OverwrittenActivities()) out.push_back(MakeEntry(overwritten, false));
    return out;
}

Entries NActivitiesFilter::FilterOverwrittenActivities(const IdList& ids, bool checkUnlockedItems) {
    Entries result;
    if (ids)
        for (int32_t id : *ids) {
            NActivityData* activity = Lookup(id, "forced");
            // A repeated id is skipped, and so is one already brought in by an earlier activity:
            // for ids 5 and 6, where 5 overwrites 6, the second id adds nothing.
            if (!activity || HoldsActivity(result, activity)) continue;
            if (checkUnlockedItems && !activity->ExclusionDependencies().IsUnlockedBasedOnItems()) continue;
            for (Entry& e : GetActivityWithOverwritten(activity)) result.push_back(std::move(e));
        }
    if (sceneData && sceneData->RuntimeData().HasPriorityActivities()) {
        // Iterating over a copy means a change to the saved data during the loop cannot invalidate
        // it.
        const std::vector<int32_t> priorities = *sceneData->RuntimeData().PriorityActivities();
        for (int32_t id : priorities) {
            NActivityData* activity = Lookup(id, "priority");
            if (!activity) continue;
            const NNarrativeActivityExclusions& rules = activity->ExclusionDependencies();
            // A locked activity stays in unless it is prioritized by its appear date.
            if (!rules.IsUnlocked() && rules.PrioritizeWhenAppearDateChange()) continue;
            // An activity that is both forced and prioritized keeps its earlier, forced place. The
            // item check of the forced ids is not applied to priorities.
            if (HoldsActivity(result, activity)) continue;
            for (Entry& e : GetActivityWithOverwritten(activity)) result.push_back(std::move(e));
        }
    }
    return result;
}

std::optional<ActivityList> NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
    // Later stages dereference the scene unchecked and rely on this test. No value means there was
    // nothing to choose from; an empty list means the stages ran and kept nothing.
    if (!sceneData || sceneData->Activities().empty()) {
        platform::Log::Error("No Activities to show, make sure the activities are properly loaded the for Scene " +
                             (sceneData ? sceneData->DataName() : std::string()));
        return std::nullopt;
    }
    // With only forced activities wanted, the pool starts empty, so the random stages make no draw
    // and the forced entries come in at the shuffle.
    Entries candidates = onlyLoadOverwrittenActivities ? Entries{} : GetUnlockedActivities();
    Entries removed;

    // The tutorial search needs at least one forced entry to run at all. On a hit its list is
    // returned at once and no later stage runs, while the recorded full result holds the
    // candidates, not the tutorial list.
    if (!overwrittenActivities.empty()) {
        ActivityList tutorial;
        if (FilterCandidatesByTutorialActivities(candidates, tutorial)) {
            State::SetFilterResult(FilterType::FullResult, candidates, removed);
            return tutorial;
        }
    }
    FilterCandidatesByPrioritizedActivitiesFromDate(candidates, removed);
    FilterCandidatesByShowProbability(candidates, removed);
    FilterCandidatesByCharacterGroupType(candidates, removed);
    // From here on the position in the list decides who wins, because the same-characters stage
    // favours earlier entries. The forced entries join only now, so date priority and show
    // probability never act on them.
    candidates = ShuffleCandidates(candidates);
    FilterCandidatesBySameCharacters(candidates, removed);
    FilterCandidatesByShowableCandidates(candidates, removed);
    VerifyRequiredCharacters(candidates);
    State::SetFilterResult(FilterType::FullResult, candidates, removed);
    return ActivitiesOf(candidates);
}

ActivityList NActivitiesFilter::Filter(const ActivityList& activitiesData, ActivityList& removedActivities) {
    Entries candidates = overwrittenActivities;
    Entries removed;
    for (NActivityData* activity : activitiesData) {
        if (!activity) continue;
        Entry entry = MakeEntry(activity, true);
        if (!HoldsActivity(candidates, activity)) {
            candidates.push_back(std::move(entry));
            continue;
        }
        // An activity that is both shown and forced by id ends up in both lists: with forced id 5
        // and shown 5 and 8, the candidates are 5 and 8 and 5 is also removed. One held for
        // another reason is simply not added twice.
        const bool forcedAgain = overwrittenActivitiesIds &&
                                 std::find(overwrittenActivitiesIds->begin(), overwrittenActivitiesIds->end(), activity->Id()) != overwrittenActivitiesIds->end();
        if (forcedAgain) removed.push_back(std::move(entry));
    }
    FilterCandidatesBySameCharacters(candidates, removed);
    FilterCandidatesByShowableCandidates(candidates, removed);
    VerifyRequiredCharacters(candidates);
    // Earlier contents of the output list are replaced. The recorded entries are then made anew
    // without links, one for each removed activity.
    removedActivities = ActivitiesOf(removed);
    Entries removedEntries;
    for (NActivityData* activity : removedActivities) removedEntries.push_back(MakeEntry(activity, false));
    State::SetFilterResult(FilterType::FullResult, candidates, std::move(removedEntries));
    return ActivitiesOf(candidates);
}

// ---- stages ----

Entries NActivitiesFilter::GetUnlockedActivities() {
    Entries candidates;
    for (NActivityData* activity : sceneData->Activities())
        if (activity && activity->ExclusionDependencies().IsUnlocked()) candidates.push_back(MakeEntry(activity, true));
    State::SetFilterResult(FilterType::Unlocked, candidates, {});
    return candidates;
}

bool NActivitiesFilter::FilterCandidatesByTutorialActivities(const Entries& candidates, ActivityList& activities) {
    // The output is touched only on a hit, with the entry's own activity first and the member
    // activities after it.
    auto tryEntry = [&](const Entry& entry) {
        ActivityList members;
        if (!entry->data->ExclusionDependencies().CheckForTutorialMembers(members)) return false;
        activities.clear();
        activities.push_back(entry->data);
        activities.insert(activities.end(), members.begin(), members.end());
        return true;
    };
    // Forced entries are tried before candidates, and the first hit ends the search. The cast
    // gives both pointers the same const type, which the braced list needs.
    for (const Entries* list : {static_cast<const Entries*>(&overwrittenActivities), &candidates})
        for (const Entry& entry : *list)
            if (tryEntry(entry)) {
                State::SetFilterResult(FilterType::Tutorial, candidates, {});
                return true;
            }
    return false;
}

// Removes character activities that share a character with a prioritized one. Two prioritized
// activities sharing a character both stay, leaving a later stage to decide between them. Without
// a prioritized activity the stage returns early and records no result.
void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate(Entries& candidates, Entries& removed) {
    std::vector<const NCharacterActivityData*> prioritized;
    for (const Entry& entry : candidates)
        if (const NCharacterActivityData* c = AsCharacter(entry); c && c->ExclusionDependencies().PrioritizeWhenDateModifierIsInRange())
            prioritized.push_back(c);
    if (prioritized.empty()) return;
    Entries gone;
    for (const Entry& entry : candidates) {
        const NCharacterActivityData* c = AsCharacter(entry);
        if (!c || std::find(prioritized.begin(), prioritized.end(), c) != prioritized.end()) continue;
        if (std::any_of(prioritized.begin(), prioritized.end(), [c](const NCharacterActivityData* p) { return SharesCharacter(*p, *c); }))
            gone.push_back(entry);
    }
    TakeOut(candidates, removed, gone);
    State::SetFilterResult(FilterType::PrioritizedByDate, candidates, gone);
}

void NActivitiesFilter::FilterCandidatesByShowProbability(Entries& candidates, Entries& removed) {
    Entries gone;
    for (const Entry& entry : candidates) {
        const NNarrativeActivityExclusions& rules = entry->data->ExclusionDependencies();
        // Tested before the draw, so an activity that is always shown uses up no number from the
        // stream.
        if (rules.AlwaysShow()) continue;
        // One draw per such candidate; single precision as the content was tuned with.
        const float roll = static_cast<float>(Stream().Value()) * 100.0f;
        // A probability of 30 gives a threshold of 70: a roll of 70 or less removes the entry, a
        // higher one keeps it.
        if (roll <= static_cast<float>(100 - rules.ShowProbability())) gone.push_back(entry);
    }
    TakeOut(candidates, removed, gone);
    State::SetFilterResult(FilterType::ShowProbability, candidates, gone);
}

void NActivitiesFilter::FilterCandidatesByCharacterGroupType(Entries& candidates, Entries& removed) {
    // A vector keeps the groups in the order first met, which fixes the group each draw belongs
    // to. A map sorted or hashed by key would hand the same draws to other groups.
    std::vector<std::pair<std::string, Entries>> groups;
    auto groupOf = [&groups](const std::string& key) -> Entries* {
        for (auto& [k, list] : groups)
            if (k == key) return &list;
        return nullptr;
    };
    for (const Entry& entry : candidates) {
        const NCharacterActivityData* c = AsCharacter(entry);
        if (!c || !c->HasCharacters()) continue;
        // Backups are filed under the first name only, which exists because entries without
        // characters were skipped above. They are collected before the group draw, so an entry
        // that loses it can still stand in for a VIP.
        if (c->CanBeBackupCharacter()) {
            const std::string& name = c->characters.front();
            auto it = std::find_if(backupCharacterActivities.begin(), backupCharacterActivities.end(), [&name](const auto& p) { return p.first == name; });
            if (it == backupCharacterActivities.end()) backupCharacterActivities.emplace_back(name, Entries{entry});
            else it->second.push_back(entry);
        }
        const std::string key = GroupKey(*c);
        // The returned pointer is used at once, since the next emplace_back may move the groups
        // and leave it dangling.
        if (Entries* group = groupOf(key)) group->push_back(entry);
        else groups.emplace_back(key, Entries{entry});
    }
    if (groups.empty()) return;
    // A forced character activity keeps its set of characters to itself: its group holds only it.
    for (const Entry& forced : overwrittenActivities) {
        const NCharacterActivityData* c = AsCharacter(forced);
        if (!c) continue;
        const std::string key = GroupKey(*c);
        // Replacing the group leaves it with one entry, so it costs no draw and removes nothing
        // here. Candidates with the same characters stay until the same-characters stage, where
        // entries placed earlier claim the characters first.
        if (Entries* group = groupOf(key)) *group = Entries{forced};
        else groups.emplace_back(key, Entries{forced});
    }
    Entries gone;
    for (const auto& [key, group] : groups) {
        if (group.size() < 2) continue;
        // The upper bound is exclusive, so the draw is a valid index: a group of three keeps entry
        // 0, 1 or 2 and gives up the other two.
        const int32_t kept = Stream().Range(0, static_cast<int32_t>(group.size()));
        for (int32_t i = 0; i < static_cast<int32_t>(group.size()); ++i)
            if (i != kept) gone.push_back(group[i]);
    }
    TakeOut(candidates, removed, gone);
    State::SetFilterResult(FilterType::CharacterGroupType, candidates, gone);
}

Entries NActivitiesFilter::ShuffleCandidates(const Entries& candidates) {
    Entries pool = candidates;
    Entries result = overwrittenActivities;
    std::unordered_set<const Activity*> inResult;
    for (const Entry& e : result) inResult.insert(e.get());
    const size_t draws = pool.size();
    for (size_t n = 0; n < draws; ++n) {
        // A draw is made for each pool entry, even the last one and those already in the result:
        // three candidates draw from ranges of 3, 2 and 1. Skipping one would shift all later
        // draws.
        const int32_t i = Stream().Range(0, static_cast<int32_t>(pool.size()));
        const Entry entry = pool[static_cast<size_t>(i)];
        if (inResult.insert(entry.get()).second) {
            result.push_back(entry);
            for (const Entry& link : entry->linkedData) {
                result.push_back(link);
                inResult.insert(link.get());
            }
        }
        // Erasing keeps the remaining order. Filling the gap with the last entry would be faster,
        // but later draws would then pick different entries.
        pool.erase(pool.begin() + i);
    }
    State::SetFilterResult(FilterType::Shuffle, result, {});
    return result;
}

// The first entry to use a character claims it, and entries without a character activity pass
// untouched. A rejected entry claims nothing: with A taken, an entry for A and B goes out, and B
// stays free for a later one.
void NActivitiesFilter::FilterCandidatesBySameCharacters(Entries& candidates, Entries& removed) {
    std::unordered_set<std::string> accepted;  // the characters of the accepted character entries
    Entries gone;
    for (const Entry& entry : candidates) {
        const NCharacterActivityData* c = AsCharacter(entry);
        if (!c) continue;
        const bool shares = std::any_of(c->characters.begin(), c->characters.end(), [&accepted](const std::string& n) { return accepted.contains(n); });
        if (shares) AddWithLinks(gone, entry);
        else accepted.insert(c->characters.begin(), c->characters.end());
    }
    TakeOut(candidates, removed, gone);
    State::SetFilterResult(FilterType::SameCharacters, candidates, gone);
}

// Walks the list once, growing `required` and `excluded` as entries are accepted. Entries already
// in `required`, the forced ones from the start, skip the requirement check but must still pass
// the exclusion check.
void NActivitiesFilter::FilterCandidatesByShowableCandidates(Entries& candidates, Entries& removed) {
    const Entries snapshot = candidates;
    const ActivityList shown = ActivitiesOf(snapshot);
    Entries gone;
    ActivityList required = ActivitiesOf(overwrittenActivities);
    ActivityList excluded;
    for (const Entry& entry : snapshot) {
        const NNarrativeActivityExclusions& rules = entry->data->ExclusionDependencies();
        // Works on a copy that replaces `required` only if the entry passes both checks, so a
        // rejected entry leaves its chain behind nowhere.
        ActivityList withThis = required;
        if (!Contains(required, entry->data)) {
            ActivityList chain;
            if (!rules.CheckRequiredActivities(shown, excluded, chain)) {
                AddWithLinks(gone, entry);
                continue;
            }
            // The first element of the chain is left out; the empty test is needed because begin()
            // + 1 is undefined on an empty list.
            if (!chain.empty()) withThis.insert(withThis.end(), chain.begin() + 1, chain.end());
        }
        ActivityList excludes;
        if (rules.CheckExcludedActivities(shown, withThis, excludes)) {
            excluded.insert(excluded.end(), excludes.begin(), excludes.end());
            required = std::move(withThis);
        } else {
            AddWithLinks(gone, entry);
        }
    }
    // Exclusions are applied after the walk because an accepted entry may exclude one that was
    // accepted before it. Entries already in `gone` are skipped so that they are not recorded
    // twice.
    for (const NActivityData* activity : excluded) {
        auto it = std::find_if(snapshot.begin(), snapshot.end(), [activity](const Entry& e) { return e->data == activity; });
        if (it != snapshot.end() && !Contains(gone, *it)) AddWithLinks(gone, *it);
    }
    TakeOut(candidates, removed, gone);
    State::SetFilterResult(FilterType::Showable, candidates, gone);
}

void NActivitiesFilter::VerifyRequiredCharacters(Entries& candidates) {
    for (const std::string& vip : sceneData->Exclusions().VipCharacters()) {
        // The candidates are searched again for each VIP, so a backup added for one also counts
        // for later VIPs if it features them.
        const bool present = std::any_of(candidates.begin(), candidates.end(), [&vip](const Entry& e) {
            const NCharacterActivityData* c = AsCharacter(e);
            return c && c->HasVuvodCharacter(vip);
        });
        if (present || vip.empty()) continue;
        auto it = std::find_if(backupCharacterActivities.begin(), backupCharacterActivities.end(), [&vip](const auto& p) { return p.first == vip; });
        if (it == backupCharacterActivities.end()) {
            platform::Log::Error("There's no backup activity with " + vip + " as character");
            continue;
        }
        // The only draw outside the stream: the engine's own generator, seedable for tests and replays.
        const int32_t pick = platform::Random::Range(0, static_cast<int32_t>(it->second.size()));
        candidates.push_back(it->second[static_cast<size_t>(pick)]);
    }
    State::SetFilterResult(FilterType::RequiredCharacters, candidates, {});
}

}  // namespace Brackenfold::NarrativeEngine

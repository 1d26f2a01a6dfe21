/*
 * Turns string keys into loaded assets or instances through requests that finish some frames
 * later. A request is queued with the frame it falls due; Tick finishes the due ones each frame,
 * and waiting on a handle finishes one at once. Both go through FinishNow, which performs the work
 * and then runs the completion callbacks. Keys are resolved against a catalog read on first use,
 * with plain resource paths as a fallback. A successful load counts a hold on its path until the
 * request or its instance is released. All of this lives in one LoaderState, which Reset replaces.
 */
#include "platform/assets/Addressables.h"

#include "platform/Install.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr const char* kCatalogPath = "Addressables/Catalog";
// Returned by reference from the handle getters when there is no operation to read, so it has to
// outlive the call.
const std::string kEmpty;
// Members that must be texts if they are present. Asking nlohmann's value() for a text throws when
// the member has another type, so entries are checked against this list first.
constexpr const char* kTextMembers[] = {"path", "key", "guid"};

struct LoaderState {
    bool catalogRead = false;
    std::vector<ResourceLocation> catalog;  // the catalog file, then entries added in code
    // Kept apart from the catalog, because reading the file clears the catalog and would lose
    // entries added earlier.
    std::vector<ResourceLocation> added;
    std::vector<std::shared_ptr<detail::AddressableOperation>> pending;
    // A path without holds has no entry here; Drop erases it when the count reaches zero.
    std::map<std::string, int, std::less<>> counts;  // by resource path
    struct Instance {
        Ref<GameObject> object;
        // Null until FinishNow fills it in, just after the instance is recorded.
        std::shared_ptr<detail::AddressableOperation> op;
    };
    std::map<int, Instance> instances;  // by instance id
    int loadFrames = 1;
};
LoaderState& L() {
    static LoaderState s;
    return s;
}

const std::vector<ResourceLocation>& Catalog() {
    LoaderState& s = L();
    if (!s.catalogRead) {
        // Set before the file is read, so a missing or faulty catalog is tried once and not again
        // until Reset.
        s.catalogRead = true;
        s.catalog.clear();
        nlohmann::json data;
        if (Resources::Exists(kCatalogPath) && Resources::ReadJson(kCatalogPath, data)) {
            auto entries = data.find("entries");
            if (entries != data.end() && entries->is_array()) {
                for (const auto& e : *entries) {
                    const bool texts = e.is_object() && std::all_of(std::begin(kTextMembers), std::end(kTextMembers), [&e](const char* m) {
                        auto it = e.find(m);
                        return it == e.end() || it->is_string();
                    });
                    if (!texts) {
                        // The replace handler keeps dump() from throwing on text that is not valid
                        // UTF-8, so a bad entry costs a warning and not the whole catalog.
                        Log::Warning("[Addressables] A catalog entry that is not an object of texts was skipped: " +
                                     e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
                        continue;
                    }
                    ResourceLocation loc;
                    loc.path = e.value("path", "");
                    // Key and path stand in for each other: an entry with only the path "a/b" gets
                    // the key "a/b", and one with only the key "k" gets the path "k". An entry
                    // with neither is skipped below, even if it has a guid.
                    loc.key = e.value("key", loc.path);
                    if (loc.path.empty()) loc.path = loc.key;
                    loc.guid = e.value("guid", "");
                    if (auto labels = e.find("labels"); labels != e.end() && labels->is_array())
                        for (const auto& l : *labels)
                            if (l.is_string()) loc.labels.push_back(l.get<std::string>());
                    if (loc.path.empty()) {
                        Log::Warning("[Addressables] A catalog entry without a key or path was skipped.");
                        continue;
                    }
                    s.catalog.push_back(std::move(loc));
                }
            } else {
                Log::Error("[Addressables] The catalog \"Addressables/Catalog\" has no list of entries.");
            }
        }
        // Entries from code follow those of the file, so when both have the same key a single load
        // takes the file's location.
        for (auto& a : s.added) s.catalog.push_back(a);
    }
    return s.catalog;
}

std::vector<ResourceLocation> LocateLabel(std::string_view label) {
    std::vector<ResourceLocation> out;
    for (const auto& e : Catalog())
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(e);
    return out;
}

void Fail(detail::AddressableOperation& op, std::string message) {
    op.status = AsyncOperationStatus::Failed;
    op.exception = std::move(message);
    Log::Warning("[Addressables] " + op.exception);
}

// Holds are counted one by one: a request that holds the same path twice adds two, and Drop takes
// both away.
void Hold(detail::AddressableOperation& op, const std::string& path) {
    op.held.push_back(path);
    ++L().counts[path];
}

void Drop(detail::AddressableOperation& op) {
    for (const std::string& path : op.held) {
        auto it = L().counts.find(path);
        // A count of 2 falls to 1 and stays, a count of 1 is erased. The path may be absent if
        // Reset ran while the request was still held.
        if (it != L().counts.end() && --it->second <= 0) L().counts.erase(it);
    }
    // Emptying the list makes a second Drop of the same request do nothing.
    op.held.clear();
}

// The asset at a location (a sprite of an atlas for a sub-object), or null with the reason.
Object* LoadAt(const ResourceLocation& loc, std::string& error) {
    Asset* asset = Resources::Load(loc.path);
    if (!asset) {
        error = "The asset at \"" + loc.path + "\" could not be loaded.";
        return nullptr;
    }
    if (loc.subObject.empty()) return asset;
    // A sub-object is looked up only in a sprite atlas. Any other asset gives the same error as an
    // atlas without that sprite.
    auto* atlas = dynamic_cast<SpriteAtlas*>(asset);
    Sprite* sprite = atlas ? atlas->GetSprite(loc.subObject) : nullptr;
    if (!sprite) error = "The atlas \"" + loc.path + "\" has no sprite \"" + loc.subObject + "\".";
    return sprite;
}

// Does the work of one request and leaves its status as Succeeded or Failed. Callbacks are not run
// here; FinishNow does that afterwards.
void Perform(detail::AddressableOperation& op) {
    using Kind = detail::AddressableOperation::Kind;
    switch (op.kind) {
    case Kind::Locations:
        if (op.key.empty()) {
            Fail(op, "The key is empty.");
            return;
        }
        // Finding nothing is still a success with an empty list. Only an empty key fails.
        op.locations = Addressables::Locate(op.key);
        op.status = AsyncOperationStatus::Succeeded;
        return;
    case Kind::Load:
    case Kind::Instantiate: {
        auto locs = Addressables::Locate(op.key);
        if (locs.empty()) {
            Fail(op, "The key \"" + op.key + "\" has no location.");
            return;
        }
        std::string error;
        // Only the first location is tried; if it cannot be loaded the request fails, without a
        // turn for later ones.
        Object* asset = LoadAt(locs.front(), error);
        if (!asset) {
            Fail(op, error);
            return;
        }
        if (op.kind == Kind::Load) {
            // The type is checked before the hold is taken, so a refused asset leaves no count
            // behind.
            if (op.accepts && !op.accepts(asset)) {
                Fail(op, "The asset at \"" + op.key + "\" is not of the requested type.");
                return;
            }
            op.result = asset;
            Hold(op, locs.front().path);
            op.status = AsyncOperationStatus::Succeeded;
            return;
        }
        auto* tmpl = dynamic_cast<GameObjectTemplate*>(asset);
        if (!tmpl) {
            Fail(op, "The asset at \"" + op.key + "\" is not an object template.");
            return;
        }
        // The flag tells a parent that has gone from one that was never asked for; without it the
        // instance would silently be made without a parent.
        if (op.hasParent && !op.parent) {
            Fail(op, "The parent of the instance of \"" + op.key + "\" was destroyed before the instance was made.");
            return;
        }
        GameObject* instance = Instantiate(tmpl, op.parent.Get(), op.worldSpace);
        if (!instance) {
            Fail(op, "The template at \"" + op.key + "\" could not be instantiated.");
            return;
        }
        op.result = instance;
        Hold(op, locs.front().path);
        L().instances[instance->GetInstanceID()] = {instance, nullptr};
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    case Kind::LoadMany: {
        // Labels come first. The text is tried as a key only when no catalog entry has it as a
        // label.
        auto locs = LocateLabel(op.key);
        if (locs.empty()) locs = Addressables::Locate(op.key);
        if (locs.empty()) {
            Fail(op, "The label or key \"" + op.key + "\" has no location.");
            return;
        }
        for (const auto& loc : locs) {
            std::string error;
            Object* asset = LoadAt(loc, error);
            if (!asset) {
                // One asset that cannot be loaded fails the whole request. If the third of three
                // fails, the holds on the first two are given back and their results cleared.
                Drop(op);
                op.results.clear();
                Fail(op, error);
                return;
            }
            // An asset of another type is passed over without failing, so the request can succeed
            // with fewer results than locations, or with none.
            if (op.accepts && !op.accepts(asset)) continue;
            op.results.emplace_back(asset);
            Hold(op, loc.path);
        }
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    }
}

std::shared_ptr<detail::AddressableOperation> NewOp(detail::AddressableOperation::Kind kind, std::string_view key) {
    auto op = std::make_shared<detail::AddressableOperation>();
    op->kind = kind;
    op->key = std::string(key);
    // At least one frame ahead: a request made in frame 100 is due in frame 101 with the default
    // setting, or in 103 if loading takes three frames.
    op->readyFrame = Time::frameCount() + std::max(1, L().loadFrames);
    L().pending.push_back(op);
    return op;
}
}  // namespace

namespace detail {
void FinishNow(const std::shared_ptr<AddressableOperation>& op) {
    // Null, released and finished requests are ignored, so Tick and Wait can both reach a request
    // and its callbacks still run once.
    if (!op || op->released || op->isDone()) return;
    // Taken out of the queue before any work, so callbacks already see it gone from PendingCount.
    std::erase(L().pending, op);
    Perform(*op);
    // Instances remember their request, so releasing the instance releases it.
    if (op->kind == AddressableOperation::Kind::Instantiate && op->status == AsyncOperationStatus::Succeeded)
        if (auto* g = dynamic_cast<GameObject*>(op->result.Get())) L().instances[g->GetInstanceID()].op = op;
    // Runs after the instance has its request recorded, so a callback may release the instance at
    // once. An exception is logged here, which lets Tick go on to the other due requests.
    try {
        op->Complete();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Addressables] A completion callback failed: ") + e.what());
    }
}
}  // namespace detail

// ---- handles ----

const std::string& AsyncHandleBase::OperationException() const { return IsValid() ? _op->exception : kEmpty; }
const std::string& AsyncHandleBase::Key() const { return _op ? _op->key : kEmpty; }
// Does the work inside this call, whatever frame the request was due.
void AsyncHandleBase::Wait() const {
    if (IsValid()) detail::FinishNow(_op);
}

// Gives a copy, which is empty before the request is done and also when it failed.
std::vector<ResourceLocation> LocationsHandle::Result() const {
    if (!IsDone()) return {};
    return _op->locations;
}

// ---- loader ----

std::vector<ResourceLocation> Addressables::Locate(std::string_view key) {
    std::vector<ResourceLocation> out;
    if (key.empty()) return out;
    // For "Icons[star]" the bracket is at 5 and the length is 11, so the base is "Icons" and the
    // sub-object the 4 characters "star". A key that starts with the bracket is taken whole.
    std::string base(key), sub;
    if (key.back() == ']') {
        size_t open = key.find('[');
        if (open != std::string_view::npos && open > 0) {
            base = std::string(key.substr(0, open));
            sub = std::string(key.substr(open + 1, key.size() - open - 2));
        }
    }
    for (const auto& e : Catalog()) {
        if (e.key != base && (e.guid.empty() || e.guid != base)) continue;
        ResourceLocation loc = e;
        // The result carries the key as it was asked for, brackets included, even when the entry
        // matched by its guid.
        loc.key = std::string(key);
        loc.subObject = sub;
        out.push_back(std::move(loc));
    }
    // Without a catalog match the base itself may be a resource path. The catalog thus takes
    // precedence over a resource of the same name.
    if (out.empty() && Resources::Exists(base)) out.push_back({std::string(key), base, "", {}, sub});
    return out;
}

LocationsHandle Addressables::LoadResourceLocationsAsync(std::string_view key) {
    return LocationsHandle(NewOp(detail::AddressableOperation::Kind::Locations, key));
}

std::shared_ptr<detail::AddressableOperation> Addressables::MakeLoad(std::string_view key, std::function<bool(const Object*)> accepts) {
    auto op = NewOp(detail::AddressableOperation::Kind::Load, key);
    // The request is already queued, but nothing performs it before a later Tick or a Wait, so the
    // type check can still be set here.
    op->accepts = std::move(accepts);
    return op;
}

std::shared_ptr<detail::AddressableOperation> Addressables::MakeLoadMany(std::string_view key, std::function<bool(const Object*)> accepts) {
    auto op = NewOp(detail::AddressableOperation::Kind::LoadMany, key);
    op->accepts = std::move(accepts);
    return op;
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(std::string_view key, Transform* parent, bool instantiateInWorldSpace) {
    auto op = NewOp(detail::AddressableOperation::Kind::Instantiate, key);
    op->parent = parent;
    op->hasParent = parent != nullptr;
    op->worldSpace = instantiateInWorldSpace;
    return AsyncOperationHandle<GameObject>(op);
}

bool Addressables::Release(const AsyncHandleBase& handle) {
    if (!handle.IsValid()) {
        Log::Error("[Addressables] Release was called on a handle that is not valid.");
        return false;
    }
    auto op = handle.Op();
    // Copies of the handle share this request, so it is released for all of them. Marking it first
    // also makes a Tick already under way skip it.
    op->released = true;
    // A released request never completes: its listeners go, with the handles they may hold.
    op->completed.Clear();
    std::erase(L().pending, op);
    Drop(*op);
    if (op->kind == detail::AddressableOperation::Kind::Instantiate)
        if (auto* g = dynamic_cast<GameObject*>(op->result.Get())) {
            L().instances.erase(g->GetInstanceID());
            Object::Destroy(g);
        }
    return true;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    if (!IsAlive(instance)) return false;
    auto it = L().instances.find(instance->GetInstanceID());
    if (it == L().instances.end() || it->second.object.Get() != instance) return false;
    // Copied before the erase, which destroys the table's own reference.
    auto op = it->second.op;
    L().instances.erase(it);
    if (op && !op->released) {
        op->released = true;
        Drop(*op);
    }
    Object::Destroy(instance);
    return true;
}

// Counts belong to the path of the first location, so different keys for one asset share a count,
// and so do "Icons" and "Icons[star]".
int Addressables::ReferenceCount(std::string_view key) {
    auto locs = Locate(key);
    if (locs.empty()) return 0;
    auto it = L().counts.find(locs.front().path);
    return it == L().counts.end() ? 0 : it->second;
}

int Addressables::PendingCount() { return static_cast<int>(L().pending.size()); }
// Values below 1 become 1. Requests already made keep the frame they were given.
void Addressables::SetLoadFrames(int frames) { L().loadFrames = std::max(1, frames); }

void Addressables::AddEntry(ResourceLocation entry) {
    if (entry.path.empty()) entry.path = entry.key;
    if (entry.key.empty()) entry.key = entry.path;
    // Always remembered here; if the catalog has not been read yet, Catalog adds it after the
    // file's entries.
    L().added.push_back(entry);
    if (L().catalogRead) L().catalog.push_back(std::move(entry));
}

void Addressables::Tick() {
    int64_t frame = Time::frameCount();
    // Works on a copy, because finishing a request erases it from the queue and its callbacks may
    // add new ones.
    auto due = L().pending;
    for (auto& op : due)
        if (!op->released && !op->isDone() && op->readyFrame <= frame) detail::FinishNow(op);
}

void Addressables::Reset() {
    // Puts back an unread catalog, empty tables and a load time of one frame. Requests still
    // queued are dropped, so Tick no longer reaches them.
    L() = LoaderState{};
}

void InstallAddressables() {
    FrameServices::Install({"addressables", FramePhase::SceneLoads, 10, [] { Addressables::Tick(); }, [] { Addressables::Reset(); }});
}

}  // namespace platform

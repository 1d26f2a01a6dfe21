/*
 * Runs tutorial blocks whose progress lives in the save as two flags each, triggered and finished.
 * The first call that needs the manager loads its asset, indexes the blocks by key, clears
 * triggered flags left from an earlier run and makes sure a controller component exists. Static
 * calls then find a block by key and pass the request on; the block checks its conditions, writes
 * its flags and raises its event. The controller listens to those finish events and records the
 * last finished block. ResetStatics drops this shared state, so the next call loads afresh.
 */
#include "progression/tutorial/TutorialManager.h"

#include <memory>

#include "core/save/SaveManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"

NH_REGISTER_ASSET_AS(Brackenfold::TutorialManager, "TutorialManager");
NH_REGISTER_COMPONENT_AS(Brackenfold::TutorialManagerController, "TutorialManagerController");

namespace Brackenfold {

using VuvodFramework::SaveManager;

namespace {
constexpr std::string_view kTag = "[TutorialManager] ";

// The map and lastFinished point into the asset's own blocks, so they are valid only as long as
// that asset is and are cleared whenever it is loaded again.
struct ManagerState {
    platform::Ref<TutorialManager> asset;
    std::map<TutorialKeys, TutorialBlock*> blocks;
    TutorialBlock* lastFinished = nullptr;
    bool missingLogged = false;
};
// A static inside a function is built on first use, so code that runs during static initialization
// can reach it too.
ManagerState& State() {
    static ManagerState state;
    return state;
}

platform::Ref<TutorialManagerController>& ControllerInstance() {
    static platform::Ref<TutorialManagerController> instance;
    return instance;
}

// These words become part of the save variable names: block 1048 gets "Triggered_1048" and
// "Finished_1048". Changing them renames the variables.
const char* TypeName(TutorialBlockStateType type) { return type == TutorialBlockStateType::Finished ? "Finished" : "Triggered"; }
}  // namespace

// ---- TutorialBlock::State ----

std::string TutorialBlock::State::SaveKey() const { return std::string(TypeName(type)) + "_" + std::to_string(id); }

platform::Guid TutorialBlock::State::Guid() const {
    if (guid.empty()) return platform::Guid::Empty();
    // Parses only when the text differs from the last one parsed. Text that does not parse is
    // remembered as the empty Guid, so it is not tried again on each read.
    if (guid != _parsedGuidText) {
        _parsedGuid = platform::Guid::TryParse(guid).value_or(platform::Guid::Empty());
        _parsedGuidText = guid;
    }
    return _parsedGuid;
}

// The flag is read from the save each time and not kept here, so a change made directly in the
// save is seen at once.
bool TutorialBlock::State::Value() const { return SaveManager::GetPersistentVariable<bool>(Guid(), false); }

// Can be const because it changes the save, not this object.
void TutorialBlock::State::Set(bool value) const { SaveManager::SetPersistentVariable<bool>(Guid(), value); }

void TutorialBlock::State::Read(const platform::AssetReader& r) {
    r.Read("type", type);
    r.Read("id", id);
    r.Read("guid", guid);
}

// ---- TutorialBlock ----

TutorialBlock::TutorialBlock(int32_t blockId)
    : id(blockId), triggeredState(TutorialBlockStateType::Triggered, blockId), finishedState(TutorialBlockStateType::Finished, blockId) {}

// A running or finished block cannot start. Otherwise its prerequisite must be finished: with
// BuyCounterBlock set, the block waits for 1048's finished flag. A prerequisite that has no block
// counts as unfinished.
bool TutorialBlock::CanTrigger() const {
    if (Triggered() || Finished()) return false;
    if (blockFinishedForTrigger == TutorialKeys::None) return true;
    return TutorialManager::Finished(blockFinishedForTrigger);
}

bool TutorialBlock::Trigger(const std::function<void()>& onTriggerCallback, const std::function<void()>&) {
    if (!CanTrigger()) return false;
    // The flag is saved before anyone is told, so the callback and the listeners already see the
    // block as running. A listener may even finish the block before Raise returns; the result is
    // still true.
    triggeredState.Set(true);
    if (onTriggerCallback) onTriggerCallback();
    onTrigger.Raise();
    return true;
}

bool TutorialBlock::Finish(bool force) {
    if (!CanFinish() && !force) return false;
    // Both flags change before onFinish is raised, because listeners may start the next block from
    // inside it. Were this one still marked as triggered, TutorialManager::Trigger would treat it
    // as running and put the new request off.
    triggeredState.Set(false);
    finishedState.Set(true);
    onFinish.Raise();
    return true;
}

// Rebuilds both states from id and makes key follow it. The guids are carried over, since they are
// what ties the states to their saved variables.
void TutorialBlock::ValidateKey() {
    const std::string triggeredGuid = triggeredState.guid, finishedGuid = finishedState.guid;
    triggeredState = State(TutorialBlockStateType::Triggered, id);
    finishedState = State(TutorialBlockStateType::Finished, id);
    triggeredState.guid = triggeredGuid;
    finishedState.guid = finishedGuid;
    key = static_cast<TutorialKeys>(id);
}

// Turns the position into an order counted from 1, so index 0 gives order 1, and returns the
// definitions of the block's two save variables, both starting as "False".
std::vector<VuvodFramework::VariableRev> TutorialBlock::Initialize(int blockIndex) {
    order = blockIndex + 1;
    using VuvodFramework::TypeData;
    return {
        {triggeredState.SaveKey(), "False", TypeData::Bool, "Tutorial", "Triggered " + std::to_string(id), triggeredState.Guid()},
        {finishedState.SaveKey(), "False", TypeData::Bool, "Tutorial", "Finished " + std::to_string(id), finishedState.Guid()},
    };
}

void TutorialBlock::Read(const platform::AssetReader& r) {
    r.Read("id", id);
    r.Read("order", order);
    r.Read("name", name);
    r.Read("key", key);
    r.Read("blockFinishedForTrigger", blockFinishedForTrigger);
    // The id must have been read by now, as it seeds both states. The records read next then
    // overwrite only what they contain.
    triggeredState = State(TutorialBlockStateType::Triggered, id);
    finishedState = State(TutorialBlockStateType::Finished, id);
    r.ReadRecord("triggeredState", [this](const platform::AssetReader& s) { triggeredState.Read(s); });
    r.ReadRecord("finishedState", [this](const platform::AssetReader& s) { finishedState.Read(s); });
}

// ---- TutorialManager ----

void TutorialManager::Read(const platform::AssetReader& r) {
    r.Read("keys", keys);
    r.ReadRecords("blocks", blocks);
}

TutorialManager* TutorialManager::GetInstance() {
    ManagerState& state = State();
    // Also taken when an earlier asset is gone, so pointers into its blocks are dropped before
    // anything else.
    if (!state.asset) {
        state.blocks.clear();
        state.lastFinished = nullptr;
        auto* loaded = platform::Resources::Exists(PathInResources) ? platform::Resources::Load<TutorialManager>(PathInResources) : nullptr;
        if (!loaded) {
            // Logged once a world: the running-tutorial query asks every frame.
            if (!state.missingLogged) platform::Log::Error(platform::Format("Tutorial Manager didn't found in {0}", std::string(PathInResources)));
            state.missingLogged = true;
            return nullptr;
        }
        state.asset = loaded;
        for (TutorialBlock& block : loaded->blocks) {
            // emplace leaves an existing entry alone, so of two blocks with the same key the map
            // keeps the earlier one.
            if (!state.blocks.emplace(block.key, &block).second)
                platform::Log::Error(std::string(kTag) + "Two tutorial blocks have the key " + TutorialKeyName(block.key) + "; the first is used.");
        }
        // A block left running when the app last stopped starts again from its beginning. Only at the
        // run's first use: a controller made again later (its scene was unloaded) leaves running blocks be.
        for (TutorialBlock& block : loaded->blocks)
            if (block.Triggered()) block.triggeredState.Set(false);
    }
    // Comes after the asset is set because the controller's Subscribe calls Blocks, which enters
    // this function again. That inner call finds both the asset and the registered controller, and
    // returns without loading or creating anything.
    if (!TutorialManagerController::Instance()) TutorialManagerController::CreateInstance();
    return state.asset.Get();
}

// Calls GetInstance for its loading effect; when there is no asset the map is simply empty.
const std::map<TutorialKeys, TutorialBlock*>& TutorialManager::Blocks() {
    GetInstance();
    return State().blocks;
}

// Returns null when the asset or the block is missing. The queries below turn that into false, so
// an unknown key reads as neither triggered nor finished.
TutorialBlock* TutorialManager::GetBlock(TutorialKeys key) {
    if (!GetInstance()) return nullptr;
    const auto& blocks = State().blocks;
    auto it = blocks.find(key);
    if (it == blocks.end()) {
        platform::Log::Error(std::string(kTag) + "There is no tutorial block for the key " + TutorialKeyName(key) + ".");
        return nullptr;
    }
    return it->second;
}

// Does not load the manager; it gives null until a finish has been recorded.
TutorialBlock* TutorialManager::LastFinishedBlock() { return State().lastFinished; }
void TutorialManager::UpdateLastFinishedBlock(TutorialBlock* block) { State().lastFinished = block; }

bool TutorialManager::CanTrigger(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->CanTrigger();
}
bool TutorialManager::Triggered(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->Triggered();
}
bool TutorialManager::CanFinish(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->CanFinish();
}
bool TutorialManager::Finished(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->Finished();
}

// Starts the block at once if no block is running. Otherwise the request waits and the result is
// false: with BuyCounterBlock running, asking for BuyTentBlock returns false, and the tent is
// tried when the counter finishes.
bool TutorialManager::Trigger(TutorialKeys key, const std::function<void()>& onTrigger, const std::function<void()>& onFinish) {
    TutorialManager* manager = GetInstance();
    if (!manager) return false;
    for (TutorialBlock& running : manager->blocks) {
        if (!running.Triggered()) continue;
        // Served once, when the running block finishes; the requested block starts only if it may then.
        auto handle = std::make_shared<platform::EventHandle>();
        *handle = running.onFinish.Subscribe([handle, key, onTrigger, onFinish] {
            // Disconnects before triggering, so a later finish of the same block, such as a forced
            // one, does not serve the request again.
            handle->Disconnect();
            if (TutorialBlock* requested = GetBlock(key)) requested->Trigger(onTrigger, onFinish);
        });
        return false;
    }
    TutorialBlock* b = GetBlock(key);
    return b && b->Trigger(onTrigger, onFinish);
}

bool TutorialManager::Finish(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->Finish(false);
}
// Works on a block that was never triggered or has already finished, and raises its onFinish each
// time.
bool TutorialManager::ForceFinish(TutorialKeys key) {
    TutorialBlock* b = GetBlock(key);
    return b && b->Finish(true);
}

// Clears both flags without raising an event, so the block can start again once its prerequisite
// allows it.
void TutorialManager::Reset(TutorialKeys key) {
    if (TutorialBlock* b = GetBlock(key)) {
        b->triggeredState.Set(false);
        b->finishedState.Set(false);
    }
}

bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
    TutorialBlock* b = GetBlock(key);
    if (!b) return false;
    switch (type) {
        case TutorialBlockStateType::Triggered: return b->Triggered();
        case TutorialBlockStateType::Finished: return b->Finished();
    }
    return false;
}

// Writes a single flag as given: the other flag is left as it is and no event is raised, unlike
// with Trigger and Finish.
void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
    TutorialBlock* b = GetBlock(key);
    if (!b) return;
    switch (type) {
        case TutorialBlockStateType::Triggered: b->triggeredState.Set(value); break;
        case TutorialBlockStateType::Finished: b->finishedState.Set(value); break;
    }
}

namespace {
// The block of every key but None that has one, in ascending key order (keys without a block are
// content the manager does not hold, so they are passed over here without a log).
template <typename Fn>
bool AnyKey(Fn&& test) {
    const auto& blocks = TutorialManager::Blocks();
    for (TutorialKeys key : AllTutorialKeys()) {
        if (key == TutorialKeys::None) continue;
        auto it = blocks.find(key);
        if (it != blocks.end() && test(*it->second)) return true;
    }
    return false;
}
}  // namespace

bool TutorialManager::AnyTriggered() {
    return AnyKey([](TutorialBlock& b) { return b.Triggered(); });
}

// The test does the cancelling itself and returns true, which ends the walk. At most one block is
// cancelled, the running one with the lowest key, and its onFinish is not raised.
bool TutorialManager::CancelAnyTriggered() {
    return AnyKey([](TutorialBlock& b) {
        if (!b.Triggered()) return false;
        b.triggeredState.Set(false);
        return true;
    });
}

bool TutorialManager::AnyFinished() {
    return AnyKey([](TutorialBlock& b) { return b.Finished(); });
}

// Walks the asset's own list instead of the map, so blocks that share a key are each checked. An
// empty list counts as finished, a missing asset does not.
bool TutorialManager::AreAllStepsFinished() {
    TutorialManager* manager = GetInstance();
    if (!manager) return false;
    for (const TutorialBlock& b : manager->blocks)
        if (!b.Finished()) return false;
    return true;
}

// Forgets the asset, the map and the controller but leaves the saved flags alone.
void TutorialManager::ResetStatics() {
    State() = ManagerState{};
    ControllerInstance() = nullptr;
}

// ---- TutorialManagerController ----

TutorialManagerController* TutorialManagerController::Instance() { return ControllerInstance().Get(); }

// Prefers a controller that already exists and creates one only when none is found. The created
// object is kept across scene loads so that finishes go on being recorded.
void TutorialManagerController::CreateInstance() {
    if (Instance()) return;
    auto found = platform::Engine::Get().FindObjectsOfType<TutorialManagerController>(true);
    TutorialManagerController* controller = found.empty() ? nullptr : found.front();
    if (!controller) {
        platform::GameObject* holder = platform::GameObject::Create("TutorialManagerController");
        platform::Object::DontDestroyOnLoad(holder);
        // Its Awake registers it before it subscribes.
        holder->AddComponent<TutorialManagerController>();
        return;
    }
    // Registers and subscribes a controller whose Awake may not have run yet. If it runs later,
    // Subscribe returns at once.
    ControllerInstance() = controller;
    controller->Subscribe();
}

void TutorialManagerController::Awake() {
    // A second controller stays unsubscribed, so each finish is recorded by one of them only.
    if (Instance() && Instance() != this) return;
    // Must come before Subscribe: Subscribe reaches GetInstance, which would look for a controller
    // again if none were registered.
    ControllerInstance() = this;
    Subscribe();
}

void TutorialManagerController::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    // The block pointer is copied into the callback because the loop's own variable ends with each
    // pass. The subscriptions are kept in _recorders.
    for (const auto& [key, block] : TutorialManager::Blocks())
        _recorders.emplace_back(block->onFinish.Subscribe([block = block] { TutorialManager::UpdateLastFinishedBlock(block); }));
}

}  // namespace Brackenfold

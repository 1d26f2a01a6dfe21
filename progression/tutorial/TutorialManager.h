#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/VariableRecords.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"
#include "progression/tutorial/TutorialKeys.h"

namespace Brackenfold {

// One tutorial block of the manager's asset: its key, its prerequisite and its two flags, each a Bool
// save variable of the collection "Tutorial", and the callbacks run when it starts and finishes. The
// callback lists run over a snapshot: a callback added while they run waits for the next run.
class TutorialBlock {
public:
    // One flag of the block, stored in the save variable whose GUID the asset names.
    struct State {
        TutorialBlockStateType type = TutorialBlockStateType::Triggered;
        int32_t id = 0;
        std::string guid;  // empty: the empty GUID

        State() = default;
        State(TutorialBlockStateType type, int32_t id) : type(type), id(id) {}
        // "Triggered_1174", "Finished_1174".
        std::string SaveKey() const;
        platform::Guid Guid() const;
        void SetGuid(const platform::Guid& value) { guid = value.ToString(); }
        // The flag (false when nothing is stored or the variable is not defined).
        bool Value() const;
        // Writes the flag; an undefined variable refuses with the save manager's error.
        void Set(bool value) const;
        void Read(const platform::AssetReader& reader);

    private:
        // The last text Guid() parsed and its GUID: the flag is read every frame.
        mutable std::string _parsedGuidText;
        mutable platform::Guid _parsedGuid;
    };

    int32_t id = 0;
    int32_t order = 0;  // 1-based place in the asset's list
    std::string name;
    TutorialKeys key = TutorialKeys::None;
    TutorialKeys blockFinishedForTrigger = TutorialKeys::None;  // None: no prerequisite
    platform::Event<> onTrigger;
    platform::Event<> onFinish;
    State triggeredState;
    State finishedState;

    TutorialBlock() = default;
    explicit TutorialBlock(int32_t id);

    bool Triggered() const { return triggeredState.Value(); }
    bool Finished() const { return finishedState.Value(); }
    // Not triggered, not finished, and its prerequisite (if any) finished.
    bool CanTrigger() const;
    bool CanFinish() const { return Triggered() && !Finished(); }
    // When it may: sets triggered, runs `onTriggerCallback`, then the block's own list; true. Otherwise
    // false and nothing changes. `onFinishCallback` is neither run nor kept.
    bool Trigger(const std::function<void()>& onTriggerCallback = {}, const std::function<void()>& onFinishCallback = {});
    // When it may finish, or forced: clears triggered, sets finished, runs the finish list; true.
    bool Finish(bool force);
    // Authoring: the states and key from the id.
    void ValidateKey();
    // Authoring: the order from the place in the list, and the two save-variable definitions.
    std::vector<VuvodFramework::VariableRev> Initialize(int blockIndex);

    void Read(const platform::AssetReader& reader);
};

// The tutorial blocks of the game ("Others/TutorialManager"), reached by key through static calls. The
// asset loads at the first use, which also clears the triggered flag of any block left running when the
// app last stopped and creates the TutorialManagerController. Without the asset every query is false; a
// key without a block is an error and false.
class TutorialManager : public platform::Asset {
public:
    static constexpr std::string_view PathInResources = "Others/TutorialManager";

    std::vector<std::string> keys;
    std::vector<TutorialBlock> blocks;

    // The block that finished last in this run, or null.
    static TutorialBlock* LastFinishedBlock();
    static void UpdateLastFinishedBlock(TutorialBlock* block);

    // The asset (loaded and set up at the first use), or null when missing.
    static TutorialManager* GetInstance();
    static const std::map<TutorialKeys, TutorialBlock*>& Blocks();
    // The block of the key; null (logged) when it has none.
    static TutorialBlock* GetBlock(TutorialKeys key);

    static bool CanTrigger(TutorialKeys key);
    static bool Triggered(TutorialKeys key);
    static bool CanFinish(TutorialKeys key);
    static bool Finished(TutorialKeys key);
    // Starts the block, or, while another block runs, queues the request on that block's finish (once)
    // and answers false; the queued request starts the block only if it may start then.
    static bool Trigger(TutorialKeys key, const std::function<void()>& onTrigger = {}, const std::function<void()>& onFinish = {});
    static bool Finish(TutorialKeys key);
    static bool ForceFinish(TutorialKeys key);
    static void Reset(TutorialKeys key);
    static bool GetState(TutorialKeys key, TutorialBlockStateType type);
    static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
    static bool AnyTriggered();
    // Clears the triggered flag of the lowest key that has it; false when none has.
    static bool CancelAnyTriggered();
    static bool AnyFinished();
    static bool AreAllStepsFinished();

    void Read(const platform::AssetReader& reader) override;

    // Forgets the asset, the key map and the last finished block (each new world).
    static void ResetStatics();
};

// The persistent scene object that records the last finished block: when created it adds a recorder to
// every block's finish list, ahead of the block components created later.
class TutorialManagerController : public platform::Behaviour {
public:
    static TutorialManagerController* Instance();
    // Takes a controller of the loaded scenes, else creates "TutorialManagerController", kept across loads.
    static void CreateInstance();

    void Awake() override;

private:
    void Subscribe();
    bool _subscribed = false;
    std::vector<platform::ScopedSubscription> _recorders;
};

}  // namespace Brackenfold

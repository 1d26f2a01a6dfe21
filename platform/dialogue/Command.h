#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace platform::dialogue {

class Block;
class Flowchart;

// One step of a block. A command is a component on its flowchart's object, registered by type name
// (NH_REGISTER_COMPONENT) so content names it in a block's "commands" and Deserialize reads its fields;
// higher layers add their own commands the same way.
//
// The block calls OnEnter (the entry step); the command then calls Continue, at once or later. A later
// continue goes through Continuation(), which does nothing once the block was stopped (or ran again).
class Command : public Behaviour {
public:
    // The entry step. The default continues at once.
    virtual void OnEnter() { Continue(); }
    // The block was stopped while this command was executing.
    virtual void OnStopExecuting() {}
    // The command is about to leave (continue) or the block stopped.
    virtual void OnExit() {}
    // Whether this command opens a nested run of commands closed by an End (conditions).
    virtual bool OpensBlock() const { return false; }
    // Whether this command closes one (End) or branches inside one at its level (Else, ElseIf).
    virtual bool ClosesBlock() const { return false; }
    virtual bool IsBranch() const { return false; }

    // Goes on with the next command, or with the command at `nextIndex` (past the end: the block ends).
    // Nothing happens unless this command is the executing command of its block.
    void Continue();
    void Continue(int nextIndex);
    // A call of Continue for a callback: it does nothing once the block has stopped or started again.
    std::function<void()> Continuation();
    // Stops the block this command belongs to.
    void StopParentBlock();

    Block* ParentBlock() const { return _parentBlock.Get(); }
    Flowchart* GetFlowchart() const;
    int ItemId() const { return _itemId; }
    void SetItemId(int id) { _itemId = id; }
    int CommandIndex() const { return _commandIndex; }
    bool IsExecuting() const { return _isExecuting; }
    // How many times the entry step has run.
    int ExecutionCount() const { return _executionCount; }
    // "Block name:index" for log lines.
    std::string Where() const;

private:
    friend class Block;
    Ref<Block> _parentBlock;
    int _itemId = -1;
    int _commandIndex = -1;
    bool _isExecuting = false;
    int _executionCount = 0;
};

}  // namespace platform::dialogue

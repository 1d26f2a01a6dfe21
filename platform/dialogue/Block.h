#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/DateTime.h"

namespace platform::dialogue {

class Command;
class Flowchart;

// When a block starts by itself: never (called by name), on its flowchart's first frame, or at every
// activation of its flowchart's object (the first one included).
enum class BlockStart { None = 0, FlowchartStart = 1, EachActivation = 2 };

// A named, ordered list of commands of a flowchart, run one after another.
class Block : public Component {
public:
    enum class ExecutionState { Idle, Executing };

    std::string blockName;
    std::string description;
    BlockStart startOn = BlockStart::None;

    // Runs the commands from `commandIndex`; `onComplete` runs when the last one continues (not when the
    // block is stopped). False (and logged) when the block is already running.
    bool Execute(int commandIndex = 0, std::function<void()> onComplete = {});
    // Stops at the executing command: it gets OnStopExecuting, its later continues do nothing.
    void Stop();
    bool IsExecuting() const { return _state == ExecutionState::Executing; }
    ExecutionState State() const { return _state; }
    // How many times the block has started.
    int GetExecutionCount() const { return _executionCount; }
    Command* ActiveCommand() const;
    int ActiveCommandIndex() const { return _activeIndex; }

    const std::vector<Ref<Command>>& CommandList() const { return _commands; }
    // Appends a command of this flowchart's object to the block (content reading and tests).
    void AddCommand(Command* command);
    template <typename T>
    T* AddCommand() {
        T* c = gameObject()->template AddComponent<T>();
        AddCommand(c);
        return c;
    }
    Flowchart* GetFlowchart() const { return _flowchart.Get(); }

    // The index of the End closing the run opened at `index`, or of the next Else/ElseIf at its level
    // when `stopAtBranch`; the command count when there is none.
    int FindClosing(int index, bool stopAtBranch) const;

    // When the last block of the process started (the device's UTC clock).
    static DateTime LastExecutionTime();
    static void ResetLastExecutionTime();

private:
    friend class Command;
    friend class Flowchart;
    void Advance(int nextIndex);
    void RunLoop();
    void Finish();

    Ref<Flowchart> _flowchart;
    std::vector<Ref<Command>> _commands;
    ExecutionState _state = ExecutionState::Idle;
    int _executionCount = 0;
    int _activeIndex = -1;
    int _nextIndex = -1;  // the command to enter next; -1 while the executing one works
    bool _inLoop = false;
    uint64_t _run = 0;    // changes at every start and stop; guards late continues
    std::function<void()> _onComplete;
};

}  // namespace platform::dialogue

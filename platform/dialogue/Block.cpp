/*
 * Runs a block's commands in order as a small state machine. Execute starts a run and Advance
 * names the next command; RunLoop enters commands until one waits, the block stops or the list
 * ends. A waiting command resumes the block later through Continue, which calls Advance again. The
 * run counter changes at each start, stop and finish, so callbacks kept from an earlier run can be
 * recognised as stale.
 */
#include "platform/dialogue/Block.h"

#include <exception>

#include "platform/dialogue/Command.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"

namespace platform::dialogue {

namespace {
DateTime& LastStart() {
    static DateTime last;
    return last;
}
}  // namespace

DateTime Block::LastExecutionTime() { return LastStart(); }
void Block::ResetLastExecutionTime() { LastStart() = DateTime(); }

Command* Block::ActiveCommand() const {
    if (_activeIndex < 0 || _activeIndex >= static_cast<int>(_commands.size())) return nullptr;
    return _commands[_activeIndex].Get();
}

void Block::AddCommand(Command* command) {
    if (!command) return;
    command->_parentBlock = this;
    // Must match the position in _commands, because Continue steps to this index plus one.
    command->_commandIndex = static_cast<int>(_commands.size());
    if (Flowchart* f = _flowchart.Get(); f && command->ItemId() < 0) command->SetItemId(f->NextItemId());
    _commands.push_back(command);
}

bool Block::Execute(int commandIndex, std::function<void()> onComplete) {
    if (_state == ExecutionState::Executing) {
        Log::Warning("[Block] The block \"" + blockName + "\" is already running.");
        return false;
    }
    _state = ExecutionState::Executing;
    ++_executionCount;
    ++_run;
    _onComplete = std::move(onComplete);
    LastStart() = DeviceClock::UtcNow();
    Advance(commandIndex < 0 ? 0 : commandIndex);
    return true;
}

void Block::Stop() {
    if (_state != ExecutionState::Executing) return;
    // Fetched before the indexes are reset, as ActiveCommand would return null afterwards.
    Command* active = ActiveCommand();
    // Going idle before the hooks run means a Continue made from inside them does nothing.
    _state = ExecutionState::Idle;
    ++_run;
    _nextIndex = -1;
    _activeIndex = -1;
    _onComplete = nullptr;
    if (active && active->_isExecuting) {
        active->_isExecuting = false;
        active->OnStopExecuting();
        active->OnExit();
    }
}

void Block::Advance(int nextIndex) {
    _nextIndex = nextIndex;
    // A command that continues inside its entry step hands back to the loop below, so a long block of
    // commands that continue at once runs without growing the stack.
    if (!_inLoop) RunLoop();
}

void Block::RunLoop() {
    _inLoop = true;
    while (_state == ExecutionState::Executing && _nextIndex >= 0) {
        int i = _nextIndex;
        // Cleared before the command is entered. If it does not continue during OnEnter, the value
        // stays -1 and the loop ends, leaving the block waiting.
        _nextIndex = -1;
        if (i >= static_cast<int>(_commands.size())) {
            Finish();
            break;
        }
        _activeIndex = i;
        Command* c = _commands[i].Get();
        if (!c || !c->enabled()) {
            _nextIndex = i + 1;
            continue;
        }
        // Set before OnEnter, because Continue ignores a command that is not marked as executing.
        c->_isExecuting = true;
        ++c->_executionCount;
        try {
            c->OnEnter();
        } catch (const std::exception& e) {
            Log::Error("[Block] " + c->Where() + " failed: " + e.what());
            // A command that throws is passed over so the block does not hang; if it had already
            // continued, this call does nothing.
            c->Continue();
        }
    }
    _inLoop = false;
}

void Block::Finish() {
    _state = ExecutionState::Idle;
    _activeIndex = -1;
    ++_run;
    if (auto done = std::move(_onComplete)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        _onComplete = nullptr;
        done();
    }
}

// Tracks nesting so that inner runs are passed over. With open, open, close, branch, close and
// index 0, the inner pair takes depth to 1 and back to 0; the result is 3 with stopAtBranch and 4
// without.
int Block::FindClosing(int index, bool stopAtBranch) const {
    int depth = 0;
    for (int i = index + 1; i < static_cast<int>(_commands.size()); ++i) {
        Command* c = _commands[i].Get();
        if (!c) continue;
        if (c->OpensBlock()) {
            ++depth;
            continue;
        }
        if (c->ClosesBlock()) {
            if (depth == 0) return i;
            --depth;
            continue;
        }
        if (stopAtBranch && c->IsBranch() && depth == 0) return i;
    }
    // Continuing at this index is past the end, which finishes the block.
    return static_cast<int>(_commands.size());
}

}  // namespace platform::dialogue

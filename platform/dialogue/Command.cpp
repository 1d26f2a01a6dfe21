/*
 * Links a command to the block that runs it. Continue leaves the command and passes the next index
 * to Block::Advance, while Continuation wraps that step for callbacks that may fire late.
 */
#include "platform/dialogue/Command.h"

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Flowchart.h"

namespace platform::dialogue {

void Command::Continue() { Continue(_commandIndex + 1); }

void Command::Continue(int nextIndex) {
    Block* block = _parentBlock.Get();
    // Guards against double continues: the first clears _isExecuting, so a second one cannot skip
    // a command.
    if (!_isExecuting || !block || !block->IsExecuting() || block->ActiveCommand() != this) return;
    OnExit();
    _isExecuting = false;
    block->Advance(nextIndex);
}

std::function<void()> Command::Continuation() {
    Block* block = _parentBlock.Get();
    uint64_t run = block ? block->_run : 0;
    // The run number alone is not enough: a jump back can enter this command twice in one run, and
    // a callback from the first entry must not end the second.
    int entries = _executionCount;
    return [self = Ref<Command>(this), run, entries] {
        Command* c = self.Get();
        if (!c || c->_executionCount != entries) return;
        Block* b = c->_parentBlock.Get();
        if (!b || b->_run != run) return;
        c->Continue();
    };
}

void Command::StopParentBlock() {
    if (Block* b = _parentBlock.Get()) b->Stop();
}

Flowchart* Command::GetFlowchart() const {
    if (Block* b = _parentBlock.Get()) return b->GetFlowchart();
    // A command not yet added to a block looks for the flowchart on its own object.
    return gameObject() ? gameObject()->GetComponent<Flowchart>() : nullptr;
}

std::string Command::Where() const {
    std::string where;
    if (Flowchart* f = GetFlowchart()) where = "\"" + f->gameObject()->Name() + "\" ";
    Block* b = _parentBlock.Get();
    return where + "block \"" + (b ? b->blockName : std::string("?")) + "\" command " + std::to_string(_commandIndex);
}

}  // namespace platform::dialogue

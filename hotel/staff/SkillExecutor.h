#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Fennmoor::Nookhaven {

class CharacterData;

// The effect of a manager's skill: the workers controller creates it from the template the manager's
// data names, and starts and stops it with the skill's cycle.
class SkillExecutor : public platform::Behaviour {
public:
    void Initialize(CharacterData* source) { _source = source; }
    CharacterData* Source() const { return _source.Get(); }

    virtual void StartExecution() = 0;
    virtual void StopExecution() = 0;

protected:
    platform::Ref<CharacterData> _source;
};

}  // namespace Fennmoor::Nookhaven

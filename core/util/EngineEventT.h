#pragma once
#include "platform/system/Event.h"

namespace ZQV_Framework {

// Events with one to four typed arguments that can be declared as fields and wired from data.
template <typename... Args>
class EngineEventT : public platform::Event<Args...> {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 4, "an engine event takes one to four arguments");

public:
    EngineEventT() = default;
};

}  // namespace ZQV_Framework

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"

namespace platform {

class Animator;
class AssetReader;
struct AnimatorStateInfo;

// Code placed on an animator state, told when the state is entered, updated and left. Each animator
// gets its own instances, made from the controller's data by registered type name.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    // The fields given with the behaviour in the controller's data (the whole entry), read as the
    // controller's own.
    virtual void Read(const AssetReader& reader) {}
    const std::string& TypeName() const { return _typeName; }

private:
    friend class StateMachineBehaviourRegistry;
    std::string _typeName;
};

class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void Register(std::string name, Factory factory);
    // Null when the name is unknown.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

namespace detail {
struct StateBehaviourRegistration {
    template <typename T>
    StateBehaviourRegistration(T*, const char* name) {
        StateMachineBehaviourRegistry::Register(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
};
}  // namespace detail

}  // namespace platform

// Registers a state behaviour type under its unqualified name (as NH_REGISTER_COMPONENT does).
#define NH_REGISTER_STATE_BEHAVIOUR_AS(Type, Name) \
    static ::platform::detail::StateBehaviourRegistration NH_CONCAT(nhStateBehaviourReg_, __LINE__)(static_cast<Type*>(nullptr), Name)
#define NH_REGISTER_STATE_BEHAVIOUR(Type) NH_REGISTER_STATE_BEHAVIOUR_AS(Type, #Type)

#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"

namespace Fennmoor::Patterns::EventBus {

// Marker of the classes that publish on the bus; a publisher passes itself with each message so that a
// listener can tell who sent it (dynamic_cast it to the sender's type).
class IEventPublisher {
public:
    virtual ~IEventPublisher() = default;
};

// Optional marker base of bus messages. Messages are plain structs keyed by their exact type; deriving
// from this is not required.
struct IEvent {};

template <typename T>
concept EventMessage = std::is_class_v<T>;

namespace detail {

// Tells whether the object that owns a listener still exists.
class AliveToken {
public:
    AliveToken() = default;  // no owner (a free function): always alive
    explicit AliveToken(const platform::Object* object) : _life(object->Life()) {}
    explicit AliveToken(std::weak_ptr<const void> owner) : _weak(std::move(owner)), _hasWeak(true) {}
    bool Alive() const {
        if (_life) return _life->alive;
        if (_hasWeak) return !_weak.expired();
        return true;
    }

private:
    std::shared_ptr<platform::detail::ObjectLife> _life;
    std::weak_ptr<const void> _weak;
    bool _hasWeak = false;
};

template <typename T>
struct BoundCall {
    virtual ~BoundCall() = default;
    virtual void Invoke(IEventPublisher* publisher, const T& message) const = 0;
    virtual bool Same(const BoundCall& other) const = 0;
    AliveToken token;
};

template <typename T, typename C, typename M>
struct MemberCall final : BoundCall<T> {
    MemberCall(C* t, M m) : target(t), method(m) {}
    void Invoke(IEventPublisher* publisher, const T& message) const override { (target->*method)(publisher, message); }
    bool Same(const BoundCall<T>& other) const override {
        auto* o = dynamic_cast<const MemberCall*>(&other);
        return o && o->target == target && o->method == method;
    }
    C* target;
    M method;
};

template <typename T>
struct FunctionCall final : BoundCall<T> {
    using Fn = void (*)(IEventPublisher*, const T&);
    explicit FunctionCall(Fn f) : fn(f) {}
    void Invoke(IEventPublisher* publisher, const T& message) const override { fn(publisher, message); }
    bool Same(const BoundCall<T>& other) const override {
        auto* o = dynamic_cast<const FunctionCall*>(&other);
        return o && o->fn == fn;
    }
    Fn fn;
};

}  // namespace detail

// A bus listener: a method on an object (or a free function) taking the publisher and the message.
// Two listeners are equal when they name the same method on the same object, so a listener made again
// from the same method and object unsubscribes the first. A listener remembers whether its object
// still exists: engine objects through their life token, shared objects through a weak pointer. A
// default-constructed listener is the null listener.
template <EventMessage T>
class EventListener {
public:
    EventListener() = default;
    EventListener(std::nullptr_t) {}

    // A method of an engine object (component, asset): dead once the object is destroyed. The method
    // may be declared on a base class of the object.
    template <typename C, typename B>
        requires std::is_base_of_v<platform::Object, C> && std::is_base_of_v<B, C>
    EventListener(C* target, void (B::*method)(IEventPublisher*, const T&)) {
        BindMember(static_cast<B*>(target), method, TokenOf(target));
    }
    template <typename C, typename B>
        requires std::is_base_of_v<platform::Object, C> && std::is_base_of_v<B, C>
    EventListener(const C* target, void (B::*method)(IEventPublisher*, const T&) const) {
        BindMember(static_cast<const B*>(target), method, TokenOf(target));
    }
    // A method of a shared object: dead once the last owner lets it go.
    template <typename C, typename B>
        requires std::is_base_of_v<B, C>
    EventListener(const std::shared_ptr<C>& target, void (B::*method)(IEventPublisher*, const T&)) {
        BindMember(static_cast<B*>(target.get()), method, detail::AliveToken(std::weak_ptr<const void>(target)));
    }
    // A method of any other object, whose lifetime `owner` tracks.
    template <typename C, typename M>
    EventListener(C* target, M method, std::weak_ptr<const void> owner) {
        BindMember(target, method, detail::AliveToken(std::move(owner)));
    }
    // A free (static) function: never dead.
    EventListener(void (*fn)(IEventPublisher*, const T&)) {
        if (fn) _call = std::make_shared<detail::FunctionCall<T>>(fn);
    }

    bool IsNull() const { return !_call; }
    // False once the listener's object is gone; the null listener counts as alive (it is skipped).
    bool IsAlive() const { return !_call || _call->token.Alive(); }
    void operator()(IEventPublisher* publisher, const T& message) const { _call->Invoke(publisher, message); }

    bool operator==(const EventListener& other) const {
        if (!_call || !other._call) return !_call && !other._call;
        return _call == other._call || _call->Same(*other._call);
    }

private:
    static detail::AliveToken TokenOf(const platform::Object* target) {
        return target ? detail::AliveToken(target) : detail::AliveToken();
    }
    template <typename C, typename M>
    void BindMember(C* target, M method, detail::AliveToken token) {
        if (!target || !method) return;
        auto call = std::make_shared<detail::MemberCall<T, C, M>>(target, method);
        call->token = std::move(token);
        _call = std::move(call);
    }
    std::shared_ptr<const detail::BoundCall<T>> _call;
};

}  // namespace Fennmoor::Patterns::EventBus

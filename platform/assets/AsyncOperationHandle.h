#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/engine/GameObject.h"

namespace platform {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// Where an asset of the loader lives: the key it was asked by, its resource path, its GUID and labels.
struct ResourceLocation {
    std::string key;
    std::string path;
    std::string guid;
    std::vector<std::string> labels;
    std::string subObject;  // a sprite inside an atlas
};

namespace detail {
// One request of the asset loader, completed by the frame loop (or at once by a blocking wait).
class AddressableOperation : public AsyncOperation {
public:
    enum class Kind { Load, LoadMany, Locations, Instantiate };
    Kind kind = Kind::Load;
    std::string key;
    std::vector<ResourceLocation> locations;  // resolved when made
    std::function<bool(const Object*)> accepts;  // the requested type
    int64_t readyFrame = 0;
    bool released = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string exception;
    Ref<Object> result;
    std::vector<Ref<Object>> results;
    std::vector<std::string> held;  // resource paths whose reference count this request holds
    // Instantiation.
    Ref<Transform> parent;
    bool hasParent = false;
    bool worldSpace = false;
};
}  // namespace detail

// A request's handle: valid until released; done once the frame loop (or WaitForCompletion) finished it.
// Copies share the request. Routines wait with `co_await handle.Operation();`.
class AsyncHandleBase {
public:
    AsyncHandleBase() = default;
    explicit AsyncHandleBase(std::shared_ptr<detail::AddressableOperation> op) : _op(std::move(op)) {}

    bool IsValid() const { return _op && !_op->released; }
    bool IsDone() const { return IsValid() && _op->isDone(); }
    AsyncOperationStatus Status() const { return IsValid() ? _op->status : AsyncOperationStatus::None; }
    bool Succeeded() const { return IsDone() && _op->status == AsyncOperationStatus::Succeeded; }
    // The failure's text, empty when none.
    const std::string& OperationException() const;
    float PercentComplete() const { return IsValid() ? _op->progress() : 0; }
    const std::string& Key() const;
    // Finishes the request now (blocking); nothing when not valid.
    void Wait() const;
    std::shared_ptr<AsyncOperation> Operation() const { return _op; }
    const std::shared_ptr<detail::AddressableOperation>& Op() const { return _op; }
    bool operator==(const AsyncHandleBase& o) const { return _op == o._op; }

protected:
    template <typename Handle>
    void WhenDone(const Handle& self, std::function<void(Handle)> callback) const {
        if (!IsValid() || !callback) return;
        if (_op->isDone()) {
            callback(self);
            return;
        }
        // The listener lives in the request's own event, so it holds the request weakly: a handle held
        // there would keep the request alive for ever.
        std::weak_ptr<detail::AddressableOperation> request = _op;
        _op->completed.Subscribe([request, callback](AsyncOperation*) {
            if (auto op = request.lock()) callback(Handle(std::move(op)));
        });
    }
    std::shared_ptr<detail::AddressableOperation> _op;
};

// A request for one asset (or instance) of type T.
template <typename T = Object>
class AsyncOperationHandle : public AsyncHandleBase {
public:
    using AsyncHandleBase::AsyncHandleBase;
    AsyncOperationHandle() = default;
    template <typename U>
    AsyncOperationHandle(const AsyncOperationHandle<U>& other) : AsyncHandleBase(other.Op()) {}

    // The asset once loaded; null before, after a failure, once released, or when it is not a T.
    T* Result() const { return IsDone() ? dynamic_cast<T*>(_op->result.Get()) : nullptr; }
    T* WaitForCompletion() const {
        Wait();
        return Result();
    }
    // Called when the request completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperationHandle<T>)> callback) const { WhenDone(*this, std::move(callback)); }
    template <typename U>
    AsyncOperationHandle<U> Convert() const { return AsyncOperationHandle<U>(_op); }
};

// A request for every asset of a label (or key).
template <typename T>
class AsyncListHandle : public AsyncHandleBase {
public:
    using AsyncHandleBase::AsyncHandleBase;
    std::vector<T*> Result() const {
        std::vector<T*> out;
        if (!IsDone() || _op->status != AsyncOperationStatus::Succeeded) return out;
        for (const auto& r : _op->results)
            if (T* t = dynamic_cast<T*>(r.Get())) out.push_back(t);
        return out;
    }
    std::vector<T*> WaitForCompletion() const {
        Wait();
        return Result();
    }
    // Called when the request completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncListHandle<T>)> callback) const { WhenDone(*this, std::move(callback)); }
};

// A query of the locations of a key.
class LocationsHandle : public AsyncHandleBase {
public:
    using AsyncHandleBase::AsyncHandleBase;
    // The locations once done (empty for a key without any).
    std::vector<ResourceLocation> Result() const;
    std::vector<ResourceLocation> WaitForCompletion() const {
        Wait();
        return Result();
    }
};

}  // namespace platform

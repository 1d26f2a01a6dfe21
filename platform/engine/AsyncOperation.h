#pragma once
#include <functional>

#include "platform/system/Event.h"

namespace platform {

// An operation the frame loop advances (scene loads and unloads, asset loads).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return _done; }
    float progress() const { return _progress; }
    // A scene load whose activation is held stops at progress 0.9 until this is set.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int priority = 0;
    Event<AsyncOperation*> completed;

    void SetProgress(float p) { _progress = p; }
    void Complete() {
        if (_done) return;
        _done = true;
        _progress = 1;
        completed.Raise(this);
        // It never raises again: its listeners go, with anything they hold (often a handle on this).
        completed.Clear();
    }

private:
    bool _done = false;
    float _progress = 0;
    bool _allowSceneActivation = true;
};

}  // namespace platform

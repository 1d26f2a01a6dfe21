#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/StandIn.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {

// What a listener of a database node receives: the node's JSON text, or an error.
struct NodeChange {
    std::string path;
    std::optional<std::string> error;  // the error message; no value when it is set
    bool exists = false;               // false when the node holds no value
    std::string json;                  // the node's value as JSON text ("null" when absent)
};

// The mobile backend's realtime database: a tree of JSON nodes addressed by "/"-separated paths.
// A listener gets the node's value when it starts listening and after every change at or below the
// node, on a worker thread, as the real backend delivers them.
class BackendDatabase : public StandIn {
public:
    using Listener = std::function<void(const NodeChange&)>;
    static BackendDatabase& Get();

    int ListenValueChanged(const std::string& path, Listener listener);
    void StopListening(int id);
    void GetValue(const std::string& path, std::function<void(const TaskResult<NodeChange>&)> onDone);
    // Writes a node (JSON text); false (logged) when the text is not JSON.
    bool SetValue(const std::string& path, const std::string& json, std::function<void(const TaskResult<bool>&)> onDone = {});

    // ---- for tests ----
    // The node as JSON text, "null" when absent.
    std::string Node(const std::string& path) const;
    // Reports an error to the listeners of the node.
    void SimulateError(const std::string& path, const std::string& message, double delaySeconds = 0);
    size_t ListenerCount() const;

    void Reset() override;

private:
    BackendDatabase();
    ~BackendDatabase() override;
    struct Tree;
    NodeChange Read(const std::string& path) const;
    void Notify(const std::string& changedPath, double delaySeconds);
    void DeliverTo(int id, NodeChange change, double delaySeconds);
    mutable std::mutex _mutex;
    std::unique_ptr<Tree> _tree;
    std::map<int, std::pair<std::string, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace platform::sdk

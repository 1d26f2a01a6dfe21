/*
 * Keeps a JSON tree in memory and tells listeners about changes to it. Paths are reduced to their
 * non-empty segments before they are walked, stored or compared, so differently written slashes
 * name the same node. A write changes the tree under the mutex, then Notify takes a snapshot for
 * each related listener and DeliverTo queues it for a worker thread. Listeners are held by id and
 * looked up again at delivery, which lets StopListening cancel what is still queued. Listener code
 * runs without the mutex held, so it may call back into the database.
 */
#include "platform/sdk/BackendDatabase.h"
#include "platform/system/JsonGlue.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/system/Log.h"

namespace platform::sdk {
namespace {
// Empty pieces are dropped: "/a//b/" gives "a" and "b", while "" and "/" give no segments and so
// mean the root.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}
std::string Normalize(const std::string& path) {
    std::string out;
    for (const auto& s : Segments(path)) out += (out.empty() ? "" : "/") + s;
    return out;
}
// Whether a change at `changed` concerns a listener at `listened` (at, above or below it).
bool Related(const std::string& listened, const std::string& changed) {
    auto starts = [](const std::string& a, const std::string& b) {
        // The character after the prefix must be a slash, so "users/10" is not taken to lie below
        // "users/1". An empty b is the root, which contains every path.
        return b.empty() || a == b || (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/');
    };
    return starts(changed, listened) || starts(listened, changed);
}
}  // namespace

// Defined here so that the header needs no JSON library.
struct BackendDatabase::Tree {
    nlohmann::json root = nullptr;
};

BackendDatabase::BackendDatabase() : StandIn("BackendDatabase"), _tree(std::make_unique<Tree>()) {}
// Must stay in this file: destroying the unique_ptr needs the complete Tree, which the header only
// declares.
BackendDatabase::~BackendDatabase() = default;

BackendDatabase& BackendDatabase::Get() {
    static BackendDatabase instance;
    return instance;
}

// Callers must hold _mutex. It is not locked here because they already own it and it is not
// recursive.
NodeChange BackendDatabase::Read(const std::string& path) const {
    NodeChange c;
    c.path = Normalize(path);
    const nlohmann::json* node = &_tree->root;
    for (const auto& s : Segments(path)) {
        // The check has to come before the const operator[], which may not be used with a missing
        // key. Only objects are descended into, so a path leading through an array or a plain
        // value counts as absent.
        if (!node->is_object() || !node->contains(s)) {
            node = nullptr;
            break;
        }
        node = &(*node)[s];
    }
    // A stored null is reported the same way as a missing node, so writing null acts as a removal
    // for readers.
    c.exists = node && !node->is_null();
    c.json = c.exists ? node->dump() : "null";
    return c;
}

void BackendDatabase::Notify(const std::string& changedPath, double delaySeconds) {
    std::vector<std::pair<int, NodeChange>> targets;
    {
        std::lock_guard lock(_mutex);
        for (const auto& [id, entry] : _listeners)
            if (Related(entry.first, changedPath)) targets.emplace_back(id, Read(entry.first));
    }
    // Queued after the lock is released, using values read under one lock, so the listeners of one
    // change see the same tree.
    for (auto& [id, change] : targets) DeliverTo(id, std::move(change), delaySeconds);
}

// Delivers one change to one listener unless it stopped listening in the meantime.
void BackendDatabase::DeliverTo(int id, NodeChange change, double delaySeconds) {
    Deliver("ValueChanged", CallbackThread::Worker, [this, id, change = std::move(change)] {
        Listener listener;
        {
            std::lock_guard lock(_mutex);
            auto it = _listeners.find(id);
            if (it == _listeners.end()) return;
            // Copied so that the call below can run unlocked and stays valid even if the listener
            // removes its own entry.
            listener = it->second.second;
        }
        listener(change);
    }, delaySeconds);
}

int BackendDatabase::ListenValueChanged(const std::string& path, Listener listener) {
    Record("ListenValueChanged", {Normalize(path)});
    // 0 is never a real id, since ids start at 1. StopListening(0) therefore does nothing beyond
    // being recorded.
    if (!listener) return 0;
    NodeChange initial;
    int id;
    {
        // Registering and reading under one lock means no write can slip in between: it is either
        // in the initial value or notified separately.
        std::lock_guard lock(_mutex);
        id = _nextId++;
        _listeners.emplace(id, std::make_pair(Normalize(path), listener));
        initial = Read(path);
    }
    DeliverTo(id, std::move(initial), 0);
    return id;
}

void BackendDatabase::StopListening(int id) {
    Record("StopListening", {std::to_string(id)});
    std::lock_guard lock(_mutex);
    _listeners.erase(id);
}

void BackendDatabase::GetValue(const std::string& path, std::function<void(const TaskResult<NodeChange>&)> onDone) {
    Record("GetValue", {Normalize(path)});
    Answer a = Answers().Next("GetValue");
    NodeChange value;
    {
        std::lock_guard lock(_mutex);
        // The value is the one at the time of the call; writes made before a delayed delivery do
        // not show in it.
        value = Read(path);
    }
    if (onDone)
        Deliver("GetValue", CallbackThread::Worker, [onDone = std::move(onDone), r = ToTaskResult(a, value)] { onDone(r); },
                a.delaySeconds);
}

bool BackendDatabase::SetValue(const std::string& path, const std::string& json, std::function<void(const TaskResult<bool>&)> onDone) {
    Record("SetValue", {Normalize(path), json});
    auto parsed = platform::ParseJsonOrDiscarded(json);
    // Text that does not parse leaves the tree untouched, and neither onDone nor the listeners
    // hear of it; the return value is the only signal to the caller.
    if (parsed.is_discarded()) {
        Log::Error("[BackendDatabase] The value for \"" + path + "\" is not JSON text.");
        return false;
    }
    {
        std::lock_guard lock(_mutex);
        nlohmann::json* node = &_tree->root;
        for (const auto& s : Segments(path)) {
            // A non-object on the way is replaced and its value lost: with "a" holding 5, writing
            // 1 to "a/b" leaves {"a":{"b":1}}. The next line then creates a missing member as
            // null.
            if (!node->is_object()) *node = nlohmann::json::object();
            node = &(*node)[s];
        }
        *node = std::move(parsed);
    }
    if (onDone) Deliver("SetValue", CallbackThread::Worker, [onDone = std::move(onDone)] { onDone(TaskResult<bool>{TaskStatus::Completed, true, {}}); });
    // Has to follow the block above, since Notify locks the mutex itself.
    Notify(Normalize(path), 0);
    return true;
}

std::string BackendDatabase::Node(const std::string& path) const {
    std::lock_guard lock(_mutex);
    return Read(path).json;
}

void BackendDatabase::SimulateError(const std::string& path, const std::string& message, double delaySeconds) {
    std::vector<int> targets;
    {
        std::lock_guard lock(_mutex);
        // Only listeners at exactly this node get the error, unlike value changes, which also
        // reach those above and below.
        for (const auto& [id, entry] : _listeners)
            if (entry.first == Normalize(path)) targets.push_back(id);
    }
    for (int id : targets) {
        NodeChange change;
        change.path = Normalize(path);
        change.error = message;
        change.json = "null";
        DeliverTo(id, std::move(change), delaySeconds);
    }
}

size_t BackendDatabase::ListenerCount() const {
    std::lock_guard lock(_mutex);
    return _listeners.size();
}

void BackendDatabase::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _tree->root = nullptr;
    _listeners.clear();
    _nextId = 1;
}

}  // namespace platform::sdk

/*
 * Holds scripted answers per operation name behind one mutex, so one thread can add them while
 * another takes them.
 */
#include "platform/sdk/Answer.h"

namespace platform::sdk {

void AnswerScript::Queue(std::string_view operation, Answer answer) {
    std::lock_guard lock(_mutex);
    auto it = _queued.find(operation);
    if (it == _queued.end()) it = _queued.emplace(std::string(operation), std::deque<Answer>{}).first;
    it->second.push_back(std::move(answer));
}

void AnswerScript::SetDefault(std::string_view operation, Answer answer) {
    std::lock_guard lock(_mutex);
    _defaults.insert_or_assign(std::string(operation), std::move(answer));
}

Answer AnswerScript::Next(std::string_view operation) {
    std::lock_guard lock(_mutex);
    // A used-up queue stays in the map as an empty deque, so emptiness is checked before front().
    // With one failure queued, the first call returns it and the second gets the default.
    if (auto it = _queued.find(operation); it != _queued.end() && !it->second.empty()) {
        Answer a = std::move(it->second.front());
        it->second.pop_front();
        return a;
    }
    if (auto it = _defaults.find(operation); it != _defaults.end()) return it->second;
    return Answer::Success();
}

void AnswerScript::Clear() {
    std::lock_guard lock(_mutex);
    _queued.clear();
    _defaults.clear();
}

}  // namespace platform::sdk

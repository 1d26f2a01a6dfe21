/*
 * Registers a log sink for the object's lifetime and appends each entry it receives to a list that
 * the queries read. One mutex guards the list on both sides, so lines may arrive from another
 * thread during a query. Results are copies or plain values, never references into the list.
 */
#include "platform/testing/LogCapture.h"

namespace platform::testkit {

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(_mutex);
        _entries.push_back(e);
    });
}

// The sink captured this, so it must be gone before the mutex and the entries are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& e : _entries) out.push_back(e.message);
    return out;
}

// Compares the whole message: "saved" does not match "game saved", though ContainsSubstring would
// find it.
bool LogCapture::Contains(std::string_view line) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.message == line) return true;
    return false;
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (auto& e : _entries) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace platform::testkit

/*
 * Declares a recorder that listens to the log from construction to destruction and answers
 * questions about what it has stored so far.
 */
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Log.h"

namespace platform::testkit {

// Records every log line while it lives, for exact assertions.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The registered sink points at this one object, and a copy would remove the same sink again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Lines(LogLevel level) const;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view exactLine) const;
    bool ContainsSubstring(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    // Mutable so that the const queries can lock it.
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    int _sink;
};

}  // namespace platform::testkit

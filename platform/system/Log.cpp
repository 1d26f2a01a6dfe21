/*
 * Turns each log call into an entry and passes it, under one lock, first to stderr and then to the
 * registered sinks. The functions named after levels and Exception end in Write; the console
 * settings it consults sit beside the sinks in one state object behind the same mutex. Secret and
 * Quote touch no state: they prepare text before a caller logs it.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {
namespace {
struct LogState {
    // Recursive because sinks run while Write holds it: a sink that logs or removes itself locks
    // it again on the same thread.
    std::recursive_mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};
// Built on first use, so a log call from another file's static initialiser finds it ready.
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Debug(std::string_view m, std::string_view c) { Write(LogLevel::Debug, m, c); }
void Log::Info(std::string_view m, std::string_view c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, std::string_view c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, std::string_view c) { Write(LogLevel::Error, m, c); }
void Log::Exception(const std::exception& e, std::string_view c) { Write(LogLevel::Error, std::string("Exception: ") + e.what(), c); }

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    LogState& s = State();
    LogEntry entry{level, std::string(message), std::string(context)};
    std::lock_guard lock(s.mutex);
    // The threshold guards stderr alone; the sinks below get entries of every level, Debug
    // included.
    if (s.consoleEnabled && level >= s.consoleLevel) std::fprintf(stderr, "%s\n", Format(entry).c_str());
    auto sinks = s.sinks;  // a sink may remove itself
    // Since this walks the copy, a sink removed during the loop still receives the current entry.
    for (auto& [id, sink] : sinks) sink(entry);
}

std::string Log::Format(const LogEntry& entry) {
    std::string line = std::string("[") + LevelName(entry.level) + "] " + entry.message;
    if (!entry.context.empty()) line += " (" + entry.context + ")";
    return line;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

std::string Log::Secret(std::string_view secret) {
    // Nine or more bytes show four, shorter secrets a quarter: 8 shows 2, and 3 shows nothing but
    // the ellipsis.
    const size_t shown = secret.size() > 8 ? 4 : secret.size() / 4;
    return std::string(secret.substr(0, shown)) + "\u2026";
}

std::string Log::Quote(std::string_view outside, size_t maxLength) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string_view shown = outside.substr(0, maxLength);
    std::string out;
    out.reserve(shown.size() + 16);
    for (char ch : shown) {
        // Without the cast, UTF-8 bytes are negative where char is signed: they would pass for
        // control characters and index kHex out of range.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    if (shown.size() < outside.size()) out += "\u2026 (" + std::to_string(outside.size()) + " bytes)";
    return out;
}
}  // namespace platform

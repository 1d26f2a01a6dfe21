#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Debug lines are the game's own diagnostics: hidden on the console unless asked for.
enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // the name of the object the line is about, when given
};

// The engine log. Lines go to every sink; the console sink prints to stderr from a threshold level.
// Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Exception(const std::exception& e, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // The console's form of a line: "[level] message", then " (context)" when given.
    static std::string Format(const LogEntry& entry);

    // A key or token as it may appear in a log line: its first characters only ("9ce4…").
    static std::string Secret(std::string_view secret);

    // Outside text (a server's reply, a name it sent) as it may appear in a log line: control characters
    // written as escapes ("\r", "\n", "\t", "\x1b"), so it can neither split the line nor forge another;
    // past `maxLength` bytes cut off with the full length noted. Applied to every quoted outside text.
    static std::string Quote(std::string_view outside, size_t maxLength = 240);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Lines below this level do not reach the console (Info by default; tests raise it to keep output short).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace platform

#pragma once
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace platform::sdk {

// How a stand-in answers one request: success or failure (with a code and message) after a delay in
// unscaled seconds.
struct Answer {
    bool success = true;
    int code = 0;
    std::string message;
    double delaySeconds = 0;

    static Answer Success(double delay = 0) { return Answer{true, 0, {}, delay}; }
    static Answer Failure(int code, std::string message, double delay = 0) {
        return Answer{false, code, std::move(message), delay};
    }
};

// The answers tests script per operation: queued answers are used first, in order, then the
// operation's default (success at once unless set).
class AnswerScript {
public:
    void Queue(std::string_view operation, Answer answer);
    void SetDefault(std::string_view operation, Answer answer);
    Answer Next(std::string_view operation);
    void Clear();

private:
    std::mutex _mutex;
    std::map<std::string, std::deque<Answer>, std::less<>> _queued;
    std::map<std::string, Answer, std::less<>> _defaults;
};

}  // namespace platform::sdk

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform::net {

// An HTTP server on the loopback interface for tests: an ephemeral port, handlers by method and exact
// path, every received request recorded; stopped when it goes away.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;    // decoded
        std::string target;  // the request target as sent: the path and the query, not decoded
        QueryFields params;  // query parameters, then URL-encoded form fields, decoded, in the order sent
        Headers headers;
        std::string body;
        std::string Param(const std::string& name) const;
        std::string Header(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        Headers headers;  // besides the content type (a redirect's Location)
    };
    using Handler = std::function<Reply(const Received&)>;
    // A reply sent piece by piece: `next(i)` gives the i-th piece (it may take its time, to drip) or
    // nothing to end the body. Chunked, or else ended by closing the connection.
    struct Stream {
        std::function<std::optional<std::string>(size_t index)> next;
        bool chunked = true;
        std::string contentType = "application/octet-stream";
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Registers before or after start; later registrations of the same method and path win.
    void Handle(const std::string& method, const std::string& path, Handler handler);
    // Answers the method and path with a streamed body (an endless or dripping one, for tests of limits).
    void HandleStream(const std::string& method, const std::string& path, Stream stream);
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    std::vector<Received> Requests() const;
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::net

#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/net/Url.h"

namespace platform::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One section of a multipart/form-data body.
struct MultipartSection {
    std::string name;
    std::string content;
    std::string filename;     // empty for a plain field
    std::string contentType;  // empty for the default
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;  // raw bytes
    std::string contentType;
    std::vector<MultipartSection> multipart;  // sent as multipart/form-data when not empty
    std::string downloadPath;                 // when set, a successful body is written to this file
    double connectTimeoutSeconds = 10;        // for each connection
    double readTimeoutSeconds = 30;           // for each wait on the reply (and each write of the body)
    int maxRedirects = 10;
    // The most reply body bytes kept (after decompression); a longer reply is aborted as a failure.
    size_t maxReplyBytes = kDefaultMaxReplyBytes;
    // The whole request, redirects included, ends by then; a reply still coming is aborted as a failure.
    double deadlineSeconds = 120;

    static constexpr size_t kDefaultMaxReplyBytes = 16u << 20;
};

// How a request ended.
enum class HttpResultKind { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResult {
    HttpResultKind kind = HttpResultKind::InProgress;
    int status = 0;        // the HTTP status; 0 when no reply came
    std::string body;      // the reply body, also for error statuses
    Headers headers;
    std::string error;     // empty on success, else a sentence ("HTTP/1.1 404 Not Found", "Could not connect")
    std::string filePath;  // the downloaded file, on success of a download
    bool Succeeded() const { return kind == HttpResultKind::Success; }
};

// A request in flight. It runs on a worker thread; its result is handed to the main thread, where the
// operation becomes done, `completed` is raised and the request's callback runs, in the order requests
// finish. A routine can `co_await` it (it is an AsyncOperation).
class HttpOperation : public AsyncOperation {
public:
    explicit HttpOperation(HttpRequest request) : _request(std::move(request)) {}
    const HttpRequest& Request() const { return _request; }
    const HttpResult& Result() const { return _result; }
    bool Done() const { return isDone(); }
    bool Aborted() const { return _aborted.load(); }

private:
    friend class HttpClient;
    HttpRequest _request;
    HttpResult _result;
    uint64_t _id = 0;
    std::atomic<bool> _aborted{false};
};

using HttpCallback = std::function<void(const HttpOperation&)>;

// The HTTP client: GET, POST (JSON, URL-encoded form, multipart, raw), PATCH and downloads to a file.
// No retries and no cache; every request has a connect and a read time-out, an overall deadline and a
// limit on its reply's size: a reply past either is cut off and ends in a connection error that says so. Redirects are followed with
// the request's headers within the same origin; one to another origin drops the credentials
// (Authorization, Cookie, Proxy-Authorization), and one from https to http is refused. Multipart names
// and file names holding a quotation mark, CR or LF are refused. Results of requests started in an
// earlier world are dropped, never delivered into a new one.
class HttpClient {
public:
    static std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpCallback onDone = {});

    static std::shared_ptr<HttpOperation> Get(const std::string& url, Headers headers = {}, HttpCallback onDone = {});
    static std::shared_ptr<HttpOperation> PostJson(const std::string& url, std::string json, Headers headers = {},
                                                   HttpCallback onDone = {});
    static std::shared_ptr<HttpOperation> PostForm(const std::string& url, const QueryFields& fields, Headers headers = {},
                                                   HttpCallback onDone = {});
    static std::shared_ptr<HttpOperation> PostMultipart(const std::string& url, std::vector<MultipartSection> sections,
                                                        Headers headers = {}, HttpCallback onDone = {});
    static std::shared_ptr<HttpOperation> PatchForm(const std::string& url, const QueryFields& fields, Headers headers = {},
                                                    HttpCallback onDone = {});
    static std::shared_ptr<HttpOperation> Download(const std::string& url, std::string filePath, Headers headers = {},
                                                   HttpCallback onDone = {});

    // Requests started and not yet handed to the main thread.
    static int InFlight();
    // Waits, up to `timeoutSeconds` of real time, until no request is in flight (their answers are then posted
    // to the main thread, for its next drain); true when none is. A simulated run waits so before each frame:
    // an answer then arrives in the frame after its request however busy the machine is, and a seeded run repeats.
    static bool WaitForAnswers(double timeoutSeconds);
    // Abandons a request (main thread): its connection is stopped, its callback never runs and `completed`
    // is never raised; the operation reads as done with a connection error ("The request was aborted.")
    // so a routine waiting for it goes on. Its thread is joined as any other (by a later request or at
    // shutdown). A request that has already ended, or null, is left as it is.
    static void Abort(const std::shared_ptr<HttpOperation>& operation);
    // Cancels the requests in flight and waits for their threads (application exit); later requests fail
    // at once until a new world starts. Also run when the process exits.
    static void Shutdown();
    // Refuses every host outside the loopback range without connecting: no name lookup, no connection;
    // the request ends in a connection error. On by default (see HostPolicy).
    static void SetLoopbackOnly(bool loopbackOnly);
    static bool LoopbackOnly();
    // Whether a host is on the loopback interface by address (127.x.y.z, [::1], localhost); a name that
    // only starts like one ("127.0.0.1.example.com") is not.
    static bool IsLoopbackHost(const std::string& host);

    // Where a redirect from `from` to `location` leads: nothing (with the refusal) for an address that is
    // not http or https or a step down from https to http; `keepsCredentials` only within the origin.
    struct RedirectHop {
        std::optional<Url::Parts> to;
        bool keepsCredentials = false;
        std::string refusal;
    };
    static RedirectHop Redirect(const Url::Parts& from, std::string_view location);
    // Tests: drains the main-thread dispatcher until `operation` (an HTTP or GraphQL operation) is done or `timeoutSeconds` of real time
    // have passed; true when done.
    static bool WaitFor(const std::shared_ptr<AsyncOperation>& operation, double timeoutSeconds = 10);
};

}  // namespace platform::net

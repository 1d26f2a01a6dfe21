/*
 * Runs each HTTP request on its own thread and brings the answer back to the main thread. Send
 * starts the thread, Perform does the blocking work, including redirects, limits and the deadline,
 * and a posted task completes the operation and calls the callback. The state behind T() lists
 * live connections and threads, so Abort and Shutdown can stop them from outside; its mutex orders
 * those calls against a request's start and end. Answers reach callers only when MainThread is
 * drained, and those from an earlier world are dropped.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Install.h"
#include "platform/engine/Engine.h"
#include "platform/system/SecureRandom.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

namespace platform::net {
namespace {
// Raised in Send and lowered once the request's answer has been posted or dropped, so zero means
// no answer is still on its way to the main thread's queue.
std::atomic<int> gInFlight{0};
// Send notes this number, and an answer whose number no longer matches is dropped when it is
// drained.
std::atomic<uint64_t> gWorld{0};
// Guards no data; it exists because waiting on gWake needs a lock.
std::mutex gWakeMutex;
std::condition_variable gWake;

struct Transports;
Transports& T();
void Restart();

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    // Equal lengths are checked first, so the loop can index both strings with one counter.
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Twelve random bytes become 24 hex digits, high half first (0xA7 gives "a7"), so a section's
// content is very unlikely to contain the boundary by chance.
std::string Boundary() {
    static const char* kHex = "0123456789abcdef";
    std::string b = "----NookhavenBoundary";
    for (uint8_t byte : SecureRandom::Bytes(12)) {
        b += kHex[byte >> 4];
        b += kHex[byte & 15];
    }
    return b;
}

std::string MultipartBody(const std::vector<MultipartSection>& sections, const std::string& boundary) {
    std::string body;
    for (const auto& s : sections) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + s.name + "\"";
        if (!s.filename.empty()) body += "; filename=\"" + s.filename + "\"";
        body += "\r\n";
        if (!s.contentType.empty()) body += "Content-Type: " + s.contentType + "\r\n";
        // The first line break ends the section's headers with an empty line; the one after the
        // content belongs to the next boundary, not to the content.
        body += "\r\n" + s.content + "\r\n";
    }
    // The two dashes after the boundary mark the end of the whole body.
    body += "--" + boundary + "--\r\n";
    return body;
}

// A multipart field name or file name goes inside a quoted header parameter: a quotation mark or a line
// break there would end it and let the text forge headers or sections.
bool SafeHeaderParameter(const std::string& text) { return text.find_first_of("\"\r\n") == std::string::npos; }

// Loopback by address, never by a name that only starts like one ("127.0.0.1.example.com" is a name
// anyone can point anywhere).
bool IsLoopbackHost(const std::string& host) {
    // The IPv6 form is compared with its brackets, as it stands in an address.
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string_view part = std::string_view(host).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // At most three digits reach stoi, so it can neither throw nor overflow.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos || std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// Where a redirect's Location leads from `from`: an absolute address, "//host/path", "/path" or a path
// relative to the current one, resolved as a browser would.
std::optional<Url::Parts> RedirectTarget(const Url::Parts& from, const std::string& location) {
    auto target = Url::Resolve(from.Origin() + from.pathAndQuery, location);
    if (!target) return std::nullopt;
    return Url::Parse(*target);
}

void RemoveHeaders(httplib::Headers& headers, std::initializer_list<const char*> names) {
    for (auto it = headers.begin(); it != headers.end();) {
        bool drop = false;
        for (const char* n : names) drop = drop || EqualsIgnoreCase(it->first, n);
        // erase returns the following element, so the walk goes on without touching an erased
        // iterator. Repeated headers of one name all go.
        it = drop ? headers.erase(it) : std::next(it);
    }
}

// The live transports of requests in flight, stopped at shutdown.
struct Transports {
    std::mutex mutex;
    // Signalled whenever a request's thread has left `threads`; Shutdown waits on it.
    std::condition_variable idle;
    // By request id. The clients are locals of Perform, so a pointer may be used only under the
    // mutex and while it is listed here.
    std::map<uint64_t, httplib::Client*> clients;
    // Threads still running, by the same id; a thread moves itself from here to `finished` as its
    // last step under the lock.
    std::map<uint64_t, std::thread> threads;
    std::vector<std::thread> finished;  // joined by the next request or at shutdown
    uint64_t next = 1;
    // While set, Perform opens no connection and answers are not posted; Restart clears it for a
    // new world.
    bool stopped = false;
    bool loopbackOnly = true;
};
Transports& T() {
    // Never destroyed: request threads may still finish while the process's statics go away.
    static auto* t = new Transports();
    return *t;
}

void Restart() {
    std::lock_guard lock(T().mutex);
    T().stopped = false;
}

// Ends a request at its deadline: the connection in use is stopped, so a reply that drips or never ends
// cannot hold the request open. Started with the request, joined when the request ends.
class Deadline {
public:
    // The time is held between 0 and 86400 seconds, so a negative value expires at once and a huge
    // one cannot overflow the clock's duration.
    explicit Deadline(double seconds)
        : _at(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(std::clamp(seconds, 0.0, 86400.0)))),
          _thread([this] { Watch(); }) {}
    ~Deadline() {
        {
            std::lock_guard lock(_mutex);
            // Set under the mutex, so the watcher cannot miss it between testing the condition and
            // going to sleep. Without the wake the join below would last until the deadline.
            _done = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // The connection to stop when the deadline passes (null once it is no longer in use). False when the
    // deadline has already passed.
    bool Use(httplib::Client* client) {
        std::lock_guard lock(_mutex);
        _client = client;
        return !_expired;
    }
    // Looks at the clock as well as the flag, because the watching thread may not have woken yet.
    bool Expired() {
        std::lock_guard lock(_mutex);
        return _expired || std::chrono::steady_clock::now() >= _at;
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        // True means the request ended first; false means the time ran out with the request still
        // open.
        if (_wake.wait_until(lock, _at, [this] { return _done; })) return;
        _expired = true;
        // Called with the mutex held: Use(nullptr) has to wait for it, so Perform cannot destroy
        // the client while it is being stopped.
        if (_client) _client->stop();
    }

    const std::chrono::steady_clock::time_point _at;
    std::mutex _mutex;
    std::condition_variable _wake;
    httplib::Client* _client = nullptr;
    bool _expired = false;
    bool _done = false;
    std::thread _thread;  // last: it starts once the rest is set
};

// Gives the shortest form of the number: 30.0 becomes "30 s" and 2.5 becomes "2.5 s".
std::string Seconds(double seconds) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    return ec == std::errc() ? std::string(text, end) + " s" : std::string("its time");
}

// The transport's failure in words ("Read" alone tells a reader nothing).
std::string TransportError(httplib::Error error, const HttpRequest& request) {
    switch (error) {
        case httplib::Error::Connection: return "Could not connect.";
        case httplib::Error::ConnectionTimeout:
            return "Could not connect within " + Seconds(request.connectTimeoutSeconds) + ".";
        case httplib::Error::Read:
            return "The reply broke off or did not come within " + Seconds(request.readTimeoutSeconds) + ".";
        case httplib::Error::Write: return "The request could not be sent.";
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLServerVerification: return "The secure connection failed.";
        case httplib::Error::Compression: return "The reply's compressed body could not be read.";
        default: return "The request failed (" + httplib::to_string(error) + ").";
    }
}

// The read time also serves for writing. These limits apply to single waits on the connection,
// which is why Deadline bounds the request as a whole.
template <typename Rep, typename Period>
void SetTimeouts(httplib::Client& client, std::chrono::duration<Rep, Period> connect, std::chrono::duration<Rep, Period> read) {
    client.set_connection_timeout(connect);
    client.set_read_timeout(read);
    client.set_write_timeout(read);
}

// Runs on the request's thread and blocks until the request is over. It returns its result rather
// than touching the operation, which belongs to the main thread. Redirects are followed by the
// loop here, one new client for each hop, and every failure leaves through `fail` with a kind and
// a sentence for the reader.
HttpResult Perform(uint64_t id, const HttpRequest& request, const std::atomic<bool>& aborted) {
    HttpResult r;
    // Changes only the kind and the error: whatever status, headers and body are already in the
    // result go back with the failure.
    auto fail = [&r](HttpResultKind kind, std::string error) {
        r.kind = kind;
        r.error = std::move(error);
        return r;
    };
    auto parts = Url::Parse(request.url);
    if (!parts) return fail(HttpResultKind::ConnectionError, "The address \"" + Log::Quote(request.url) + "\" is not an http or https address.");
    // Checked before the body is built, so text that would break the section headers ends the
    // request with nothing sent.
    for (const auto& s : request.multipart)
        if (!SafeHeaderParameter(s.name) || !SafeHeaderParameter(s.filename) || !SafeHeaderParameter(s.contentType))
            return fail(HttpResultKind::DataProcessingError,
                        "A multipart section's name, file name or type holds a quotation mark or a line break; nothing was sent.");

    httplib::Request req;
    req.method = request.method;
    for (const auto& [k, v] : request.headers) req.headers.emplace(k, v);
    if (!request.multipart.empty()) {
        std::string boundary = Boundary();
        req.body = MultipartBody(request.multipart, boundary);
        req.headers.emplace("Content-Type", "multipart/form-data; boundary=" + boundary);
    } else {
        req.body = request.body;
        bool hasType = false;
        // A Content-Type among the caller's own headers wins over the request's contentType.
        for (const auto& [k, v] : request.headers) hasType = hasType || EqualsIgnoreCase(k, "Content-Type");
        if (!request.contentType.empty() && !hasType) req.headers.emplace("Content-Type", request.contentType);
    }

    // The reply's body, kept within the request's limit; each hop's reply starts it afresh.
    std::string body;
    bool overLimit = false;
    // Made once, before the first hop, so all redirects share one time limit.
    Deadline deadline(request.deadlineSeconds);
    // `total` is the declared length (of the body, or of a chunk); the offset restarts with every chunk.
    req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t total) {
        // With a limit of 1000, a declared length of 5000 is refused at the first piece, before
        // anything is stored; without a declared length, pieces of 400 are refused at the third,
        // which would make 1200.
        if (total > request.maxReplyBytes || body.size() + length > request.maxReplyBytes) {
            overLimit = true;
            return false;
        }
        if (deadline.Expired()) return false;
        body.append(data, length);
        return true;
    };
    auto cutOff = [&]() -> std::optional<std::string> {
        if (overLimit)
            return "The reply was longer than its limit of " + std::to_string(request.maxReplyBytes) + " bytes; it was cut off.";
        if (deadline.Expired())
            return "The reply did not end within the request's " + Seconds(request.deadlineSeconds) + "; it was cut off.";
        return std::nullopt;
    };

    Url::Parts at = *parts;
    for (int hops = 0;; ++hops) {
        // Tested on every hop, so a redirect cannot lead from a loopback host to an outside one
        // while outside hosts are refused.
        if (HttpClient::LoopbackOnly() && !IsLoopbackHost(at.host))
            return fail(HttpResultKind::ConnectionError, "The host \"" + Log::Quote(at.host) + "\" is outside the loopback range; nothing was sent.");
        httplib::Client client(at.Origin());
        // The library must not follow redirects itself, or the host check, the https rule and the
        // removal of credentials would be skipped.
        client.set_follow_location(false);
        SetTimeouts(client, std::chrono::duration<double>(request.connectTimeoutSeconds),
                    std::chrono::duration<double>(request.readTimeoutSeconds));
        {
            // The flags are read and the client listed under one lock. Abort and Shutdown set
            // their flag under the same lock, so either it is seen here or they find the client in
            // the list and stop it.
            std::lock_guard lock(T().mutex);
            if (T().stopped) return fail(HttpResultKind::ConnectionError, "The request was cancelled.");
            if (aborted.load()) return fail(HttpResultKind::ConnectionError, "The request was aborted.");
            T().clients[id] = &client;
        }
        req.path = at.pathAndQuery;
        body.clear();
        // If the deadline has passed, nothing is sent and an empty result stands in; cutOff then
        // supplies the reason.
        httplib::Result res = deadline.Use(&client) ? client.send(req) : httplib::Result(std::unique_ptr<httplib::Response>(), httplib::Error::Canceled);
        // The watcher and the list must both let go of the client before this pass of the loop
        // ends and destroys it.
        deadline.Use(nullptr);
        {
            std::lock_guard lock(T().mutex);
            T().clients.erase(id);
        }
        // Asked before the transport's own result, since a connection stopped for size or time
        // shows up there only as a general error. A reply that finishes after the deadline is
        // refused too.
        if (auto why = cutOff()) return fail(HttpResultKind::ConnectionError, *why);
        if (!res) return fail(HttpResultKind::ConnectionError, aborted.load() ? "The request was aborted." : TransportError(res.error(), request));
        const int status = res->status;
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        if (redirect && res->has_header("Location")) {
            // With maxRedirects 5, five redirects are followed and the sixth fails; with 0 the
            // first one fails.
            if (hops >= request.maxRedirects) return fail(HttpResultKind::ProtocolError, "Too many redirects.");
            HttpClient::RedirectHop hop = HttpClient::Redirect(at, res->get_header_value("Location"));
            if (!hop.to) return fail(HttpResultKind::ProtocolError, hop.refusal);
            // The headers are taken from the request that later hops reuse, so they do not return
            // even if the chain leads back to the first origin.
            if (!hop.keepsCredentials) RemoveHeaders(req.headers, {"Authorization", "Cookie", "Proxy-Authorization"});
            std::optional<Url::Parts> next = std::move(hop.to);
            // After 303 any method becomes GET; after 301 and 302 only POST does. 307 and 308
            // repeat the method and body unchanged.
            if (status == 303 || ((status == 301 || status == 302) && req.method == "POST")) {
                req.method = "GET";
                req.body.clear();
                RemoveHeaders(req.headers, {"Content-Type"});
            }
            at = *next;
            continue;
        }
        r.status = status;
        r.error = res->reason;  // kept for the error line below
        r.body = std::move(body);
        for (const auto& [k, v] : res->headers) r.headers.emplace_back(k, v);
        break;
    }
    // Takes the reason phrase out, so a success ends with an empty error.
    const std::string reason = std::exchange(r.error, std::string());
    if (r.status >= 300 && r.status < 400) return fail(HttpResultKind::ProtocolError, "A redirect without a Location.");
    // Status, headers and body are already set and stay in the result; GraphQLClient::Send reads
    // errors from such a body.
    if (r.status >= 400) return fail(HttpResultKind::ProtocolError, "HTTP/1.1 " + std::to_string(r.status) + (reason.empty() ? "" : " " + Log::Quote(reason, 120)));
    if (!request.downloadPath.empty()) {
        // Reached only for statuses below 300, so an error page does not replace an existing file.
        // The reply is complete in memory by now and stays in the result's body as well.
        if (!WriteFileAtomically(request.downloadPath, r.body, r.error, ".download")) {
            r.kind = HttpResultKind::DataProcessingError;
            return r;
        }
        r.filePath = request.downloadPath;
    }
    r.kind = HttpResultKind::Success;
    return r;
}

void JoinFinished(std::vector<std::thread>& finished) {
    for (auto& t : finished)
        if (t.joinable()) t.join();
    finished.clear();
}

// Stops the transports at process exit, before the statics that request threads use go away.
struct ExitShutdown {
    ~ExitShutdown() { HttpClient::Shutdown(); }
} gExitShutdown;
}  // namespace

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, HttpCallback onDone) {
    auto op = std::make_shared<HttpOperation>(std::move(request));
    uint64_t world = gWorld.load();
    std::vector<std::thread> finished;
    // Held until the new thread is stored in the map. The thread needs this lock to look itself up
    // when it ends, so even a very fast request finds its entry.
    std::unique_lock lock(T().mutex);
    std::swap(finished, T().finished);
    const uint64_t id = T().next++;
    op->_id = id;
    ++gInFlight;
    T().threads[id] = std::thread([op, world, id, onDone = std::move(onDone)] {
        HttpResult result = Perform(id, op->Request(), op->_aborted);
        {
            std::lock_guard lock(T().mutex);
            // After a shutdown or an abort nothing is posted. Abort has then completed the
            // operation itself.
            if (!T().stopped && !op->_aborted.load())
                MainThread::Post([op, world, onDone, result = std::move(result)] {
                    // Asked again when the task runs, since the world may have changed or Abort
                    // been called while the answer waited in the queue.
                    if (world != gWorld.load() || op->_aborted.load()) return;
                    op->_result = result;
                    // Completed before the callback, so the callback sees a finished operation.
                    op->Complete();
                    if (onDone) onDone(*op);
                });
            // The thread cannot join itself: it is joined by the next request or at shutdown.
            auto self = T().threads.find(id);
            T().finished.push_back(std::move(self->second));
            T().threads.erase(self);
            // Comes after the post, which lets WaitForAnswers take zero to mean that the answers
            // are queued.
            --gInFlight;
        }
        T().idle.notify_all();
        gWake.notify_all();
    });
    lock.unlock();
    // Joined outside the lock, so other requests and aborts are not held up meanwhile.
    JoinFinished(finished);  // threads of requests that ended before
    return op;
}

// Stops new connections, breaks the open ones and returns once the request threads are joined. It
// waits for them, so it must not be called from one; a second call finds nothing left to do.
void HttpClient::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(T().mutex);
        T().stopped = true;
        for (auto& [id, client] : T().clients) client->stop();
        // The wait releases the mutex, which the ending threads need to move themselves to
        // `finished`.
        T().idle.wait(lock, [] { return T().threads.empty(); });
        std::swap(threads, T().finished);
    }
    JoinFinished(threads);
}

// Completes the operation at once on the calling thread, without waiting for the request's thread.
// The result is written without a lock, as in Send's posted task, so call it on the main thread. A
// null or finished operation is left as it is.
void HttpClient::Abort(const std::shared_ptr<HttpOperation>& operation) {
    if (!operation || operation->isDone()) return;
    {
        std::lock_guard lock(T().mutex);
        operation->_aborted.store(true);
        if (auto it = T().clients.find(operation->_id); it != T().clients.end()) it->second->stop();
    }
    operation->_result = HttpResult{HttpResultKind::ConnectionError, 0, {}, {}, "The request was aborted.", {}};
    // Listeners are cleared before completing, and the callback given to Send is not called
    // either: an abort ends the operation silently.
    operation->completed.Clear();
    operation->Complete();
}

HttpClient::RedirectHop HttpClient::Redirect(const Url::Parts& from, std::string_view location) {
    RedirectHop hop;
    auto next = RedirectTarget(from, std::string(location));
    if (!next) {
        hop.refusal = "The redirect leads to an address that is not http or https.";
    } else if (from.scheme == "https" && next->scheme == "http") {
        // Refused even on the same host. The other way, from http to https, is followed, but
        // without credentials because the origin differs.
        hop.refusal = "A redirect from https to plain http was refused.";
    } else {
        // Credentials stay with the origin they were meant for.
        hop.keepsCredentials = next->Origin() == from.Origin();
        hop.to = std::move(next);
    }
    return hop;
}

void HttpClient::SetLoopbackOnly(bool loopbackOnly) {
    std::lock_guard lock(T().mutex);
    T().loopbackOnly = loopbackOnly;
}

bool HttpClient::LoopbackOnly() {
    std::lock_guard lock(T().mutex);
    return T().loopbackOnly;
}

// The qualifier picks the free function above; the bare name would find this method and call
// itself without end.
bool HttpClient::IsLoopbackHost(const std::string& host) { return net::IsLoopbackHost(host); }

std::shared_ptr<HttpOperation> HttpClient::Get(const std::string& url, Headers headers, HttpCallback onDone) {
    // The values fill HttpRequest in order: method, address, headers, body, content type,
    // sections, download path. Timeouts and limits keep their defaults; to change them, build a
    // request and use Send.
    return Send(HttpRequest{"GET", url, std::move(headers), {}, {}, {}, {}}, std::move(onDone));
}

std::shared_ptr<HttpOperation> HttpClient::PostJson(const std::string& url, std::string json, Headers headers, HttpCallback onDone) {
    return Send(HttpRequest{"POST", url, std::move(headers), std::move(json), "application/json", {}, {}}, std::move(onDone));
}

std::shared_ptr<HttpOperation> HttpClient::PostForm(const std::string& url, const QueryFields& fields, Headers headers,
                                                    HttpCallback onDone) {
    return Send(HttpRequest{"POST", url, std::move(headers), Url::FormBody(fields), "application/x-www-form-urlencoded", {}, {}},
                std::move(onDone));
}

std::shared_ptr<HttpOperation> HttpClient::PostMultipart(const std::string& url, std::vector<MultipartSection> sections,
                                                         Headers headers, HttpCallback onDone) {
    // The content type stays empty because Perform writes it together with the boundary it makes.
    return Send(HttpRequest{"POST", url, std::move(headers), {}, {}, std::move(sections), {}}, std::move(onDone));
}

std::shared_ptr<HttpOperation> HttpClient::PatchForm(const std::string& url, const QueryFields& fields, Headers headers,
                                                     HttpCallback onDone) {
    return Send(HttpRequest{"PATCH", url, std::move(headers), Url::FormBody(fields), "application/x-www-form-urlencoded", {}, {}},
                std::move(onDone));
}

std::shared_ptr<HttpOperation> HttpClient::Download(const std::string& url, std::string filePath, Headers headers,
                                                    HttpCallback onDone) {
    return Send(HttpRequest{"GET", url, std::move(headers), {}, {}, {}, std::move(filePath)}, std::move(onDone));
}

int HttpClient::InFlight() { return gInFlight.load(); }

// Waits for the answers to be queued, not delivered: it does not drain, so callbacks run at the
// next drain. A false return means requests were still running at the timeout.
bool HttpClient::WaitForAnswers(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    std::unique_lock lock(gWakeMutex);
    // In slices: a request's thread tells the others without this lock, so a wake can pass unseen.
    while (gInFlight.load() != 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        gWake.wait_for(lock, std::chrono::milliseconds(1));
    }
    return true;
}

// Drains the queue itself, so callbacks, including those of other operations, run inside this
// call; use it on the main thread. The queue is drained at least once, even with a timeout of 0 or
// a null operation, which counts as done.
bool HttpClient::WaitFor(const std::shared_ptr<AsyncOperation>& operation, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        MainThread::Drain();
        if (!operation || operation->isDone()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::unique_lock lock(gWakeMutex);
        // A short sleep, ended early when a request finishes; the operation may also be completed
        // by a task posted elsewhere, which does not signal gWake.
        gWake.wait_for(lock, std::chrono::milliseconds(5));
    }
}

// Results of an earlier world are dropped: their callbacks belong to objects that are gone. A new world
// may send again after a shutdown.
void InstallHttpClient() {
    Engine::RegisterWorldSetup("HttpClient", [](Engine&) {
        ++gWorld;
        Restart();
    });
}

}  // namespace platform::net

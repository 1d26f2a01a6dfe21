#include "platform/net/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <chrono>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/net/Url.h"

namespace platform::net {

namespace {
// Each turn cuts one field off the front, and empty fields are skipped: "a=1&&b" gives ("a", "1")
// and ("b", ""). Splitting comes before decoding, so an encoded "%26" or "%3D" stays inside its
// name or value.
void AddFields(QueryFields& out, std::string_view text) {
    while (!text.empty()) {
        const size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (field.empty()) continue;
        const size_t eq = field.find('=');
        out.emplace_back(Url::Unescape(field.substr(0, eq), true), eq == std::string_view::npos ? std::string() : Url::Unescape(field.substr(eq + 1), true));
    }
}
}  // namespace

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> handlers;
    std::map<std::pair<std::string, std::string>, Stream> streams;
    std::atomic<bool> stopping{false};
    std::vector<Received> received;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Received r;
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
        r.body = req.body;
        // The query's fields, then a form's, in the order sent (the server's own map sorts them by name).
        const size_t query = req.target.find('?');
        if (query != std::string::npos) AddFields(r.params, std::string_view(req.target).substr(query + 1));
        // A prefix match, so a type followed by "; charset=utf-8" still counts as a form.
        if (r.Header("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) AddFields(r.params, req.body);
        // Both are copied out under the lock and used after it, so a slow handler blocks no other
        // request and may itself call Handle or Requests.
        Handler handler;
        std::optional<Stream> stream;
        {
            std::lock_guard lock(mutex);
            received.push_back(r);
            if (auto it = handlers.find({req.method, req.path}); it != handlers.end()) handler = it->second;
            if (auto it = streams.find({req.method, req.path}); it != streams.end()) stream = it->second;
        }
        if (stream) {
            // The counter sits behind a shared pointer so that copies of the provider go on from
            // the same piece. Each request makes its own, so its pieces start at 0.
            auto provider = [this, next = stream->next, index = std::make_shared<size_t>(0)](size_t, httplib::DataSink& sink) {
                // Returning false breaks the transfer off; without it an endless stream would keep
                // Stop waiting in join.
                if (stopping.load()) return false;
                std::optional<std::string> piece = next((*index)++);
                if (!piece) {
                    sink.done();
                    return true;
                }
                return sink.write(piece->data(), piece->size());
            };
            if (stream->chunked) res.set_chunked_content_provider(stream->contentType.c_str(), provider);
            else res.set_content_provider(stream->contentType.c_str(), provider);
            return;
        }
        Reply reply = handler ? handler(r) : Reply{404, "Not found", "text/plain"};
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    }
};

// The first of repeated names wins: "a=1&a=2" gives "1". A missing name and an empty value look
// the same.
std::string LoopbackServer::Received::Param(const std::string& name) const {
    for (const auto& [k, v] : params)
        if (k == name) return v;
    return {};
}

std::string LoopbackServer::Received::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                // tolower is undefined for negative values, which a plain char may hold, hence the
                // casts.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    return {};
}

LoopbackServer::LoopbackServer() : _impl(std::make_unique<Impl>()) {
    Impl* impl = _impl.get();
    auto serve = [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); };
    impl->server.Get(".*", serve);
    impl->server.Post(".*", serve);
    impl->server.Patch(".*", serve);
    impl->server.Put(".*", serve);
    impl->server.Delete(".*", serve);
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // Wait (briefly) until the server accepts, so the first request never races its start.
    for (int i = 0; i < 2000 && !impl->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Handle(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->handlers[{method, path}] = std::move(handler);
}

void LoopbackServer::HandleStream(const std::string& method, const std::string& path, Stream stream) {
    std::lock_guard lock(_impl->mutex);
    _impl->streams[{method, path}] = std::move(stream);
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port); }

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->received;
}

// Raises the flag first so running streams end, then stops the server and joins. After that the
// thread is no longer joinable, so a second call, such as the destructor's, does nothing.
void LoopbackServer::Stop() {
    if (_impl->thread.joinable()) {
        _impl->stopping = true;
        _impl->server.stop();
        _impl->thread.join();
    }
}

}  // namespace platform::net

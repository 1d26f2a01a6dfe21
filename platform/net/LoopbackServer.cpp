#include "platform/net/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <chrono>
#include <thread>

namespace platform::net {

namespace {
// "a=1&b=2" decoded pair by pair, in the order sent (the server's own parse sorts them by name).
void AppendFields(const std::string& text, QueryFields& out) {
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t end = std::min(text.find('&', start), text.size());
        const std::string field = text.substr(start, end - start);
        if (!field.empty()) {
            const size_t eq = field.find('=');
            out.emplace_back(httplib::detail::decode_url(field.substr(0, eq), true),
                             eq == std::string::npos ? std::string() : httplib::detail::decode_url(field.substr(eq + 1), true));
        }
        start = end + 1;
    }
}
}  // namespace

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> handlers;
    std::vector<Received> received;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Received r;
        r.method = req.method;
        r.path = req.path;
        if (const size_t q = req.target.find('?'); q != std::string::npos) AppendFields(req.target.substr(q + 1), r.params);
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) AppendFields(req.body, r.params);
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
        r.body = req.body;
        Handler handler;
        {
            std::lock_guard lock(mutex);
            received.push_back(r);
            if (auto it = handlers.find({req.method, req.path}); it != handlers.end()) handler = it->second;
        }
        Reply reply = handler ? handler(r) : Reply{404, "Not found", "text/plain"};
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    }
};

std::string LoopbackServer::Received::Param(const std::string& name) const {
    for (const auto& [k, v] : params)
        if (k == name) return v;
    return {};
}

std::string LoopbackServer::Received::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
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

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port); }

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->received;
}

void LoopbackServer::Stop() {
    if (_impl->thread.joinable()) {
        _impl->server.stop();
        _impl->thread.join();
    }
}

}  // namespace platform::net

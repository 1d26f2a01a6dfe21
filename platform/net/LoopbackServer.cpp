#include "platform/net/LoopbackServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <chrono>
#include <thread>

namespace platform::net {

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
        for (const auto& [k, v] : req.params) r.params.emplace_back(k, v);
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

#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/device/SecureRandom.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/MainThread.h"

namespace platform::net {
namespace {
std::atomic<int> gInFlight{0};
std::atomic<uint64_t> gWorld{0};
std::mutex gWakeMutex;
std::condition_variable gWake;

// Results of an earlier world are dropped: their callbacks belong to objects that are gone.
NH_STATIC_INIT([] { Engine::RegisterWorldSetup([](Engine&) { ++gWorld; }); });

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string Boundary() {
    static const char* kHex = "0123456789abcdef";
    std::string b = "----NookhavenBoundary";
    for (uint8_t byte : device::SecureRandom::Bytes(12)) {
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
        body += "\r\n" + s.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

HttpResult Perform(const HttpRequest& request) {
    HttpResult r;
    auto parts = Url::Parse(request.url);
    if (!parts) {
        r.kind = HttpResultKind::ConnectionError;
        r.error = "The address \"" + request.url + "\" is not an http or https address.";
        return r;
    }
    httplib::Client client(parts->Origin());
    client.set_follow_location(true);

    httplib::Request req;
    req.method = request.method;
    req.path = parts->pathAndQuery;
    for (const auto& [k, v] : request.headers) req.headers.emplace(k, v);
    if (!request.multipart.empty()) {
        std::string boundary = Boundary();
        req.body = MultipartBody(request.multipart, boundary);
        req.headers.emplace("Content-Type", "multipart/form-data; boundary=" + boundary);
    } else {
        req.body = request.body;
        bool hasType = false;
        for (const auto& [k, v] : request.headers) hasType = hasType || EqualsIgnoreCase(k, "Content-Type");
        if (!request.contentType.empty() && !hasType) req.headers.emplace("Content-Type", request.contentType);
    }

    httplib::Result res = client.send(req);
    if (!res) {
        r.kind = HttpResultKind::ConnectionError;
        r.error = httplib::to_string(res.error());
        return r;
    }
    r.status = res->status;
    r.body = res->body;
    for (const auto& [k, v] : res->headers) r.headers.emplace_back(k, v);
    if (res->status >= 400) {
        r.kind = HttpResultKind::ProtocolError;
        r.error = "HTTP/1.1 " + std::to_string(res->status) + (res->reason.empty() ? "" : " " + res->reason);
        return r;
    }
    if (!request.downloadPath.empty()) {
        if (!WriteFileAtomically(request.downloadPath, r.body, r.error, ".download")) {
            r.kind = HttpResultKind::DataProcessingError;
            return r;
        }
        r.filePath = request.downloadPath;
    }
    r.kind = HttpResultKind::Success;
    return r;
}
}  // namespace

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, HttpCallback onDone) {
    auto op = std::make_shared<HttpOperation>(std::move(request));
    uint64_t world = gWorld.load();
    ++gInFlight;
    std::thread([op, world, onDone = std::move(onDone)] {
        HttpResult result = Perform(op->Request());
        MainThread::Post([op, world, onDone, result = std::move(result)] {
            if (world != gWorld.load()) return;
            op->_result = result;
            op->Complete();
            if (onDone) onDone(*op);
        });
        --gInFlight;
        gWake.notify_all();
    }).detach();
    return op;
}

std::shared_ptr<HttpOperation> HttpClient::Get(const std::string& url, Headers headers, HttpCallback onDone) {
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

bool HttpClient::WaitFor(const std::shared_ptr<AsyncOperation>& operation, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        MainThread::Drain();
        if (!operation || operation->isDone()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::unique_lock lock(gWakeMutex);
        gWake.wait_for(lock, std::chrono::milliseconds(5));
    }
}

}  // namespace platform::net

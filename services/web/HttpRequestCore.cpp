/*
 * Sends GET, POST and PATCH requests and hands each finished operation to a callback. The public
 * methods differ in how they build the HttpRequest and then meet in Start, which runs Call as a
 * coroutine of this component. That ties a request to the component's life and lets
 * AbortUnlessFinished cancel it when the coroutine is destroyed early. Callers get the component
 * from Instance and have to handle null.
 */
#include "services/web/HttpRequestCore.h"

#include <memory>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Brackenfold::Http {

using platform::net::HttpClient;
using platform::net::HttpOperation;
using platform::net::HttpRequest;

HttpRequestCore* HttpRequestCore::Instance() {
    HttpRequestCore* core = _instance.Get();
    // A deactivated core cannot serve, since its routines stop with it, so a new search replaces
    // it. A search without a result stores null, and the next call searches again.
    if (!core || !core->isActiveAndEnabled()) {
        core = platform::Engine::Get().FindObjectOfType<HttpRequestCore>();
        _instance = core;
    }
    return core;
}

std::string HttpRequestCore::ProcessParameters(const Parameters& parameters) {
    if (parameters.empty()) return "";
    // The "?" is added here: a=1 and b=2 on "/list" give "/list?a=1&b=2".
    return "?" + platform::net::Url::Query(parameters);
}

void HttpRequestCore::HTTPGET(const std::string& URL, Callback action) { HTTPGET(URL, Parameters{}, std::move(action)); }

void HttpRequestCore::HTTPGET(const std::string& URL, const Parameters& parameters, Callback action) {
    HttpRequest request;
    request.method = "GET";
    request.url = URL + ProcessParameters(parameters);
    Start(std::move(request), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& URL, const Parameters& form, Callback action) {
    Start(Form("POST", URL, form), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& URL, Sections sections, Callback action) {
    Start(Multipart("POST", URL, std::move(sections)), std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& URL, const Parameters& form, Callback action) {
    Start(Form("PATCH", URL, form), std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& URL, Sections sections, Callback action) {
    Start(Multipart("PATCH", URL, std::move(sections)), std::move(action));
}

HttpRequest HttpRequestCore::Form(std::string method, const std::string& URL, const Parameters& form) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = URL;
    request.body = platform::net::Url::FormBody(form);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

HttpRequest HttpRequestCore::Multipart(std::string method, const std::string& URL, Sections sections) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = URL;
    // Unlike Form, this sets no content type: a multipart header has to name the boundary between
    // the sections, which is not known here.
    request.multipart = std::move(sections);
    return request;
}

void HttpRequestCore::Start(HttpRequest request, Callback action) {
    // Checked before anything is sent, because Call invokes the action untested and an empty
    // std::function throws when called.
    if (!action) return;
    StartCoroutine(Call(std::move(request), std::move(action)));
}

namespace {
// Held by the routine: when the routine is stopped with its component before the reply came, the
// request is aborted, so its connection ends and nothing is delivered.
struct AbortUnlessFinished {
    std::shared_ptr<HttpOperation> operation;
    ~AbortUnlessFinished() {
        // Does nothing after a normal finish, when the operation is done; it acts when the
        // coroutine frame is destroyed while still waiting.
        if (operation && !operation->Done()) HttpClient::Abort(operation);
    }
};
}  // namespace

// Both parameters are taken by value so that they live in the coroutine frame; references would
// dangle once Start has returned.
platform::Routine HttpRequestCore::Call(HttpRequest request, Callback action) {
    AbortUnlessFinished guard{HttpClient::Send(std::move(request))};
    co_await std::static_pointer_cast<platform::AsyncOperation>(guard.operation);
    // Released after the callback: a callback that needs the body copies its text.
    action(*guard.operation);
}

NH_REGISTER_COMPONENT_AS(Brackenfold::Http::HttpRequestCore, "HttpRequestCore");

}  // namespace Brackenfold::Http

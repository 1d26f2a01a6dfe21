#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

namespace Brackenfold::Http {

// The HTTP client component of the maker's own services (code redemption, the older cross-promotion's
// games list, the QA server). Each request runs as a routine of this component and hands the finished
// request to its callback, whatever its outcome: the caller reads the result kind, body and error text.
// The core adds no headers, time-out, retry or cache of its own, so the platform client's time-outs bound
// every request. A request stops with its component: when the component's object is deactivated or
// destroyed, the request is aborted and its callback never runs.
class HttpRequestCore : public platform::Behaviour {
public:
    using Callback = std::function<void(const platform::net::HttpOperation&)>;
    using Parameters = platform::net::QueryFields;  // ordered text fields
    using Sections = std::vector<platform::net::MultipartSection>;

    // The scene's core: the remembered one while it lives and is active, else the first active one in the
    // loaded scenes (remembered); null when the scene holds none.
    static HttpRequestCore* Instance();

    // Each sends nothing when `action` is empty.
    void HTTPGET(const std::string& URL, Callback action);
    // GET of URL + ProcessParameters(parameters); the URL carries no query of its own.
    void HTTPGET(const std::string& URL, const Parameters& parameters, Callback action);
    void HTTPPOST(const std::string& URL, const Parameters& form, Callback action);
    void HTTPPOST(const std::string& URL, Sections sections, Callback action);
    // Built as the POST with the same body, then sent with the method PATCH.
    void HTTPPATCH(const std::string& URL, const Parameters& form, Callback action);
    void HTTPPATCH(const std::string& URL, Sections sections, Callback action);

    // "" for no parameters, else "?" and key=value pairs joined by "&" in their order, each key and value
    // percent-encoded as a query component.
    static std::string ProcessParameters(const Parameters& parameters);

private:
    static platform::net::HttpRequest Form(std::string method, const std::string& URL, const Parameters& form);
    static platform::net::HttpRequest Multipart(std::string method, const std::string& URL, Sections sections);
    void Start(platform::net::HttpRequest request, Callback action);
    // Sends the request, waits for it and calls back once.
    static platform::Routine Call(platform::net::HttpRequest request, Callback action);

    static inline platform::Ref<HttpRequestCore> _instance;
};

}  // namespace Brackenfold::Http

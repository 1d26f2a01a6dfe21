/*
 * Sends GraphQL requests through HttpClient and turns the replies into results. The by-name Send
 * looks up its document and hands over to the request Send, which adds the token, builds the JSON
 * with Body and reads the reply with ParseReply. An operation is finished from a task on the main
 * thread: its result is filled, it is completed, and then the callback runs, so nothing finishes
 * inside Send itself.
 */
#include "platform/net/GraphQLClient.h"
#include "platform/system/JsonGlue.h"

#include <nlohmann/json.hpp>

#include "platform/system/MainThread.h"

namespace platform::net {

GraphQLClient::GraphQLClient(std::string endpoint, Headers headers) : _endpoint(std::move(endpoint)), _headers(std::move(headers)) {}

void GraphQLClient::SetBearerToken(std::string token) { _token = std::move(token); }

// A second document under the same name replaces the first; requests already sent keep the text
// they were given.
void GraphQLClient::AddDocument(const std::string& name, std::string document) { _documents[name] = std::move(document); }

bool GraphQLClient::HasDocument(const std::string& name) const { return _documents.count(name) > 0; }

std::string GraphQLClient::Body(const GraphQLRequest& request) {
    // The ordered type keeps the members as they are added: query, operationName, variables.
    nlohmann::ordered_json body;
    body["query"] = request.query;
    if (!request.operationName.empty()) body["operationName"] = request.operationName;
    if (!request.variablesJson.empty()) {
        auto vars = platform::ParseOrderedJsonOrDiscarded(request.variablesJson);
        // Variables that do not parse are sent as null; the request still goes out.
        body["variables"] = vars.is_discarded() ? nlohmann::ordered_json() : vars;
    }
    // Invalid UTF-8 in a string is replaced here, where dump would otherwise throw.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Writes into the result without resetting it, so pass a fresh one.
void GraphQLClient::ParseReply(const std::string& body, GraphQLResult& result) {
    auto reply = platform::ParseJsonOrDiscarded(body);
    if (reply.is_discarded() || !reply.is_object()) {
        result.parseError = "The reply is not a JSON object.";
        return;
    }
    if (auto it = reply.find("data"); it != reply.end()) {
        result.dataJson = it->dump();
        // A null "data" gives dataJson "null" and leaves hasData false.
        result.hasData = !it->is_null();
    }
    if (auto it = reply.find("errors"); it != reply.end() && !it->is_null()) {
        // Set even when "errors" is an empty array or no array at all, and then the list stays
        // empty. GraphQLResult::Ok() does not look at it, so callers check it themselves.
        result.hasErrors = true;
        if (it->is_array())
            for (const auto& e : *it) {
                GraphQLError error;
                error.json = e.dump();
                if (e.is_object() && e.contains("message") && e["message"].is_string()) error.message = e["message"].get<std::string>();
                result.errors.push_back(std::move(error));
            }
    }
}

std::shared_ptr<GraphQLOperation> GraphQLClient::Send(const GraphQLRequest& request, Callback onDone) {
    auto op = std::make_shared<GraphQLOperation>();
    // A copy, so the token is not added to the stored headers and a later SetBearerToken affects
    // only later requests.
    Headers headers = _headers;
    if (!_token.empty()) {
        // A bearer token travels encrypted, or not off this machine at all.
        const auto parts = Url::Parse(_endpoint);
        if (!parts || (parts->scheme != "https" && !HttpClient::IsLoopbackHost(parts->host))) {
            // Posted, so the caller already holds the operation when it completes.
            MainThread::Post([op, onDone = std::move(onDone)] {
                op->_result.http.kind = HttpResultKind::ConnectionError;
                op->_result.http.error =
                    "The account token is sent only over https or to this machine; the plain http request was not sent.";
                op->Complete();
                if (onDone) onDone(op->_result);
            });
            return op;
        }
        headers.emplace_back("Authorization", "Bearer " + _token);
    }
    // The callback does not capture this, so the client may be gone when the reply comes.
    HttpClient::PostJson(_endpoint, Body(request), std::move(headers), [op, onDone = std::move(onDone)](const HttpOperation& http) {
        GraphQLResult result;
        result.http = http.Result();
        // Error statuses may still carry a GraphQL reply with its errors.
        if (!result.http.body.empty()) ParseReply(result.http.body, result);
        op->_result = std::move(result);
        op->Complete();
        if (onDone) onDone(op->_result);
    });
    return op;
}

std::shared_ptr<GraphQLOperation> GraphQLClient::Send(const std::string& document, const std::string& operationName,
                                                      const nlohmann::json& variables, Callback onDone) {
    auto it = _documents.find(document);
    if (it == _documents.end()) {
        auto op = std::make_shared<GraphQLOperation>();
        MainThread::Post([op, document, onDone = std::move(onDone)] {
            op->_result.parseError = "There is no GraphQL document called \"" + document + "\".";
            op->_result.http.kind = HttpResultKind::DataProcessingError;
            op->_result.http.error = op->_result.parseError;
            op->Complete();
            if (onDone) onDone(op->_result);
        });
        return op;
    }
    // Null variables become an empty string, which makes Body leave the member out; other values
    // are sent as their JSON text.
    return Send(GraphQLRequest{it->second, operationName, variables.is_null() ? std::string() : variables.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}, std::move(onDone));
}

}  // namespace platform::net

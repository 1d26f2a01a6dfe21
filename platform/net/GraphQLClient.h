#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform::net {

struct GraphQLError {
    std::string message;
    std::string json;  // the whole error object as JSON text
};

// The reply of one GraphQL request.
struct GraphQLResult {
    HttpResult http;                  // the transport's result
    bool hasData = false;             // the reply carried a "data" member that is not null
    std::string dataJson = "null";    // the "data" member as JSON text
    bool hasErrors = false;           // the reply carried an "errors" member
    std::vector<GraphQLError> errors;
    std::string parseError;           // set when the body was not a GraphQL reply
    bool Ok() const { return http.Succeeded() && parseError.empty(); }
};

struct GraphQLRequest {
    std::string query;
    std::string operationName;     // empty: none sent
    std::string variablesJson;     // a JSON object text; empty: none sent
};

class GraphQLOperation : public AsyncOperation {
public:
    const GraphQLResult& Result() const { return _result; }

private:
    friend class GraphQLClient;
    GraphQLResult _result;
};

// A GraphQL client over the HTTP client: POSTs {"query", "operationName", "variables"} as JSON to one
// endpoint, with optional bearer authorization, and hands the reply's data and errors to the main thread.
// Query documents can be kept by name and sent by document and operation name.
class GraphQLClient {
public:
    using Callback = std::function<void(const GraphQLResult&)>;
    explicit GraphQLClient(std::string endpoint, Headers headers = {});

    const std::string& Endpoint() const { return _endpoint; }
    void SetBearerToken(std::string token);  // empty: no authorization header
    void AddDocument(const std::string& name, std::string document);
    bool HasDocument(const std::string& name) const;

    std::shared_ptr<GraphQLOperation> Send(const GraphQLRequest& request, Callback onDone = {});
    // Sends the named document with the operation to run in it; a missing document completes at once
    // (on the next drain) with a parse error.
    std::shared_ptr<GraphQLOperation> Send(const std::string& document, const std::string& operationName,
                                           const nlohmann::json& variables, Callback onDone = {});

    // The request body for a request (exposed for tests and logs).
    static std::string Body(const GraphQLRequest& request);
    // Reads a reply body into data and errors.
    static void ParseReply(const std::string& body, GraphQLResult& result);

private:
    std::string _endpoint;
    Headers _headers;
    std::string _token;
    std::map<std::string, std::string> _documents;
};

}  // namespace platform::net

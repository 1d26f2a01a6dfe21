// GraphQL replies: any body gives data and errors or a parse error, never an exception.
#include "fuzz/FuzzSupport.h"
#include "platform/net/GraphQLClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Install();
    platform::net::GraphQLResult result;
    platform::net::GraphQLClient::ParseReply(std::string(fuzz::Text(data, size)), result);
    return 0;
}

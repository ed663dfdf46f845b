#pragma once

#include <string>
#include <string_view>

#include "platform/HttpPort.h"
#include "platform/Result.h"

namespace maischtakt {

// The switch request of an Edimax smart plug and what its replies say. Each
// command goes out twice, first with Basic authentication for older firmware,
// then with Digest for firmware since 2017; one of the two switches the plug.
class EdimaxProtocol {
public:
    // The plug listens on port 10000; an address that names a port of its
    // own ("127.0.0.1:8080") keeps it.
    static std::string Url(const std::string& address);
    // The POST of body to the plug at address, with the credentials for
    // Basic or Digest authentication.
    static HttpRequest SwitchRequest(const std::string& address, const std::string& body,
                                     HttpRequest::Authentication how, const std::string& user,
                                     const std::string& password);
    // The plug's answer inside <CMD id="setup">: "OK" or "FAILED"; empty
    // when the body holds none.
    static std::string SetupResult(std::string_view body);
    // Empty when one of the two requests switched the plug; otherwise what
    // went wrong, for the brewer. A 401 to the Digest request means the
    // password is wrong.
    static std::string Fault(const Result<HttpReply>& basic, const Result<HttpReply>& digest);
};

} // namespace maischtakt

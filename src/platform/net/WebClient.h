#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestOptions.h"

namespace platform {

// HTTP and HTTPS through libcurl's multi interface, with no threads: Poll moves every
// transfer on as far as it can without waiting and finishes those that ended, so the
// frame loop (or whoever owns a request) polls once a frame and never blocks on the
// network. Only http and https are allowed, also for redirects.
class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The process's client, which the game's requests share.
    static WebClient& Shared();

    WebRequestHandle Get(std::string url, const WebRequestOptions& options = {});
    // Only the headers: the response's contentLength is the size the server announces.
    WebRequestHandle Head(std::string url, const WebRequestOptions& options = {});
    WebRequestHandle Post(std::string url, std::string body, const WebRequestOptions& options = {});

    // Never waits. Requests whose every handle was dropped are cancelled.
    void Poll();
    // Transfers not yet finished.
    std::size_t InFlight() const;

private:
    struct Transfer;
    struct State;

    WebRequestHandle Start(WebMethod method, std::string url, std::string body,
                           const WebRequestOptions& options);

    std::unique_ptr<State> _state;
};

}  // namespace platform

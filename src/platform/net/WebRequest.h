#pragma once

#include <memory>
#include <string>

#include "platform/net/WebResponse.h"

namespace platform {

enum class WebMethod { Get = 0, Head = 1, Post = 2 };

// One request in flight, made by WebClient. Its state changes only inside
// WebClient::Poll, on the thread that polls; dropping the last handle cancels it.
class WebRequest {
public:
    WebRequest(WebMethod method, std::string url) : _method(method), _url(std::move(url)) {}

    WebMethod Method() const { return _method; }
    const std::string& Url() const { return _url; }
    bool IsDone() const { return _response.result != WebResult::InProgress; }
    // Of the body, 0 to 1; 0 while the size is unknown.
    float DownloadProgress() const { return _progress; }
    const WebResponse& Response() const { return _response; }
    // Hands the body over, for large downloads.
    std::string TakeBody() { return std::move(_response.body); }

private:
    friend class WebClient;

    WebMethod _method;
    std::string _url;
    float _progress = 0.0f;
    WebResponse _response;
};

using WebRequestHandle = std::shared_ptr<WebRequest>;

}  // namespace platform

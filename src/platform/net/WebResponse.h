#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How a web request ended.
enum class WebResult {
    InProgress = 0,
    Success = 1,
    // The server answered with a status of 400 or above.
    HttpError = 2,
    TimedOut = 3,
    // The body, announced or received, is larger than the request's cap.
    TooLarge = 4,
    TooManyRedirects = 5,
    // No connection, a refused one, or one cut before the whole body arrived.
    ConnectionError = 6,
    // The server's certificate was not trusted, or the TLS handshake failed.
    TlsError = 7,
    // A malformed address, an unsupported protocol or any other failure.
    OtherError = 8,
};

struct WebResponse {
    WebResult result = WebResult::InProgress;
    // The last HTTP status received (0 when none was).
    long status = 0;
    std::string body;
    // The "Content-Length" the server announced; -1 when it announced none.
    std::int64_t contentLength = -1;
    // What went wrong, for a log line; empty on success.
    std::string error;

    bool IsSuccess() const { return result == WebResult::Success; }
};

const char* WebResultName(WebResult result);

}  // namespace platform

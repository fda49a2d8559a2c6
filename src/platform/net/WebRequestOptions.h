#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Limits of one web request. Certificates are always verified.
struct WebRequestOptions {
    // The whole request, connection included.
    float timeoutSeconds = 30.0f;
    float connectTimeoutSeconds = 10.0f;
    // Redirects followed before the request fails; 0 follows none.
    long maxRedirects = 5;
    // Larger bodies fail the request rather than fill memory.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    // Sent as "Content-Type" with a body.
    std::string contentType = "application/json";
};

}  // namespace platform

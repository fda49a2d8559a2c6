#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    // When set, the body is written to this file (created or emptied) as it arrives,
    // a little each poll, instead of being kept in memory; a request that fails removes
    // the file. Nothing is flushed to disk: the caller decides what a whole file means.
    std::filesystem::path bodyFile;
    // Above 0, the body is read no faster than this, so that no single poll has to take
    // (and write) a large burst; 0 reads as fast as it comes.
    std::int64_t maxBytesPerSecond = 0;
};

}  // namespace platform

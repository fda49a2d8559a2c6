/*
 * Runs HTTP transfers on libcurl's multi interface without threads of its own. Start turns a
 * request into a Transfer that owns all libcurl points at, and adds it to the client's State; from
 * then on Poll moves it forward. While Poll drives libcurl, the Transfer's callbacks count the
 * body and store it in the response or a file. Poll then reads the finished transfers, settles
 * each result once, closes the file and removes the transfer. The caller and the Transfer share
 * the request, so its reference count tells Poll when nobody else holds it.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <mutex>
#include <string_view>
#include <vector>

namespace platform {

namespace {

long Milliseconds(float seconds) {
    // The floor of 1 matters because libcurl reads a timeout of 0 as "use the default" or "no
    // limit". So 2.5 seconds gives 2500, while 0.0004 seconds rounds to 0 and is raised to 1.
    return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0f)));
}

// libcurl's global set-up is not thread-safe; every client shares one.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// These codes cover a failed handshake as well as a rejected or unusable certificate, so callers
// see one result for all of them.
bool IsTlsFailure(CURLcode code) {
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return true;
    default:
        return false;
    }
}

// Meant for failures: CURLE_OK has no case and would come out as OtherError. A write error stopped
// by our own callback lands there too, which is why Poll looks at the transfer's flags before it
// asks here.
WebResult ResultOfCode(CURLcode code) {
    if (IsTlsFailure(code))
        return WebResult::TlsError;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return WebResult::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return WebResult::TooLarge;
    case CURLE_TOO_MANY_REDIRECTS:
        return WebResult::TooManyRedirects;
    // Covers a connection that was never made as well as one that broke off midway, such as
    // CURLE_PARTIAL_FILE for a body shorter than announced.
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return WebResult::ConnectionError;
    default:
        return WebResult::OtherError;
    }
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a new result
// without a name. The return after it serves values outside the enum.
const char* WebResultName(WebResult result) {
    switch (result) {
    case WebResult::InProgress: return "in progress";
    case WebResult::Success: return "success";
    case WebResult::HttpError: return "HTTP error";
    case WebResult::TimedOut: return "timed out";
    case WebResult::TooLarge: return "too large";
    case WebResult::TooManyRedirects: return "too many redirects";
    case WebResult::ConnectionError: return "connection error";
    case WebResult::TlsError: return "TLS error";
    case WebResult::OtherError: return "error";
    }
    return "error";
}

// Everything one transfer needs for as long as libcurl works on it. libcurl holds raw pointers to
// this object and its error buffer, so it must not move: State keeps it behind a unique_ptr, and
// growing the vector moves only that pointer.
struct WebClient::Transfer {
    CURL* easy = nullptr;
    // Shared with the caller. When this is the only reference left, Poll cancels the transfer.
    WebRequestHandle request;
    std::string body;
    std::size_t maxBodyBytes = 0;
    // Body bytes of the current response only; Header sets it back to 0 at each status line.
    std::size_t received = 0;
    std::filesystem::path bodyPath;
    std::FILE* bodyFile = nullptr;
    bool overCap = false;
    bool writeFailed = false;
    // libcurl keeps pointers to the body and the header list: both live as long as it.
    curl_slist* headers = nullptr;
    // libcurl writes its detailed message here; it stays empty when there is none, and Poll then
    // falls back to the general text for the code.
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, because it still refers to the header list, the body and the
    // error buffer. It must already be out of the multi handle, which State::Remove sees to. A
    // file still open here belongs to a transfer that never finished, so it is deleted.
    ~Transfer() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        CloseBodyFile(false);
    }

    // Keeps the file only for a request that succeeded.
    void CloseBodyFile(bool keep) {
        // Also makes a second call harmless: once Poll has closed a file it keeps, the
        // destructor's call finds null and does not delete it.
        if (bodyFile == nullptr)
            return;
        std::fclose(bodyFile);
        bodyFile = nullptr;
        if (!keep) {
            std::error_code ignored;
            std::filesystem::remove(bodyPath, ignored);
        }
    }

    // Called by libcurl with each piece of the body. Returning anything but the full byte count
    // makes libcurl fail the transfer, and the flag set beforehand tells Poll why.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // A piece that would pass the cap is refused whole. With a cap of 10 and 8 bytes received,
        // 2 more are accepted, but a piece of 4 makes 12 and ends the transfer.
        if (transfer.received + bytes > transfer.maxBodyBytes) {
            transfer.overCap = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        transfer.received += bytes;
        if (transfer.bodyFile == nullptr) {
            transfer.request->_response.body.append(data, bytes);
            return bytes;
        }
        if (std::fwrite(data, 1, bytes, transfer.bodyFile) != bytes) {
            transfer.writeFailed = true;
            return 0;
        }
        return bytes;
    }

    // Each response of a redirect chain starts with its status line: only the last
    // one's body is the answer.
    static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (std::string_view(data, bytes).starts_with("HTTP/")) {
            transfer.request->_response.body.clear();
            transfer.received = 0;
            // fseek first writes out what stdio has buffered and goes back to the start; only then
            // does ftruncate empty the file. The other way round, buffered bytes of the earlier
            // response could land in it afterwards.
            if (transfer.bodyFile != nullptr && std::fseek(transfer.bodyFile, 0, SEEK_SET) == 0)
                transfer.writeFailed |= ftruncate(fileno(transfer.bodyFile), 0) != 0;
        }
        return bytes;
    }
};

struct WebClient::State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    // Detaches the easy handle before erasing, since the erase destroys the Transfer and with it
    // the handle. Later indices shift down by one, and iterators from this position on become
    // invalid.
    void Remove(std::size_t index) {
        curl_multi_remove_handle(multi, transfers[index]->easy);
        transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

// The global set-up has to come before curl_multi_init, so it runs in the body rather than being
// left to the first request.
WebClient::WebClient() : _state(std::make_unique<State>()) {
    InitialiseCurlOnce();
    _state->multi = curl_multi_init();
}

// The transfers go before the multi handle they are attached to. Taking them from the back avoids
// shifting the rest.
WebClient::~WebClient() {
    while (!_state->transfers.empty())
        _state->Remove(_state->transfers.size() - 1);
    curl_multi_cleanup(_state->multi);
}

// Built on the first call; the language makes that first construction happen once even if several
// threads arrive together.
WebClient& WebClient::Shared() {
    static WebClient client;
    return client;
}

WebRequestHandle WebClient::Get(std::string url, const WebRequestOptions& options) {
    return Start(WebMethod::Get, std::move(url), {}, options);
}

WebRequestHandle WebClient::Head(std::string url, const WebRequestOptions& options) {
    return Start(WebMethod::Head, std::move(url), {}, options);
}

WebRequestHandle WebClient::Post(std::string url, std::string body,
                                 const WebRequestOptions& options) {
    return Start(WebMethod::Post, std::move(url), std::move(body), options);
}

// Sets up a transfer and queues it; the network work happens in Poll. If the set-up fails, the
// caller still gets a request, already finished with OtherError, so it needs no separate error
// path.
WebRequestHandle WebClient::Start(WebMethod method, std::string url, std::string body,
                                  const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(method, std::move(url));
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->body = std::move(body);
    transfer->maxBodyBytes = options.maxBodyBytes;
    if (!options.bodyFile.empty()) {
        transfer->bodyPath = options.bodyFile;
        // "wb" creates the file or empties an existing one. When opening fails, bodyFile stays
        // null, so the Transfer's destructor leaves whatever is at that path alone.
        transfer->bodyFile = std::fopen(options.bodyFile.c_str(), "wb");
        if (transfer->bodyFile == nullptr) {
            request->_response.result = WebResult::OtherError;
            request->_response.error = "cannot write " + options.bodyFile.string();
            return request;
        }
    }
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    // Returning here destroys the Transfer, which also closes and removes a body file opened
    // above.
    if (easy == nullptr) {
        request->_response.result = WebResult::OtherError;
        request->_response.error = "cannot create a transfer";
        return request;
    }

    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Following with a limit of 0 makes any redirect a failure instead of an empty success.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Lets libcurl refuse a body by its announced size before reading it. Write keeps its own
    // count for bodies that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    if (options.maxBytesPerSecond > 0)
        curl_easy_setopt(easy, CURLOPT_MAX_RECV_SPEED_LARGE,
                         static_cast<curl_off_t>(options.maxBytesPerSecond));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "hearts");
    if (method == WebMethod::Head)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (method == WebMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so they are taken from the Transfer's body, which
        // lives as long as the handle. The explicit size below allows zero bytes inside the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->body.size()));
        const std::string header = "Content-Type: " + options.contentType;
        // The list copies the text, so the local string may go; the list itself is not copied and
        // stays with the Transfer.
        transfer->headers = curl_slist_append(nullptr, header.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }

    curl_multi_add_handle(_state->multi, easy);
    _state->transfers.push_back(std::move(transfer));
    return request;
}

void WebClient::Poll() {
    State& state = *_state;
    // Requests nobody waits for any more are cancelled before any more work on them.
    for (std::size_t i = state.transfers.size(); i-- > 0;) {
        if (state.transfers[i]->request.use_count() == 1)
            state.Remove(i);
    }
    if (state.transfers.empty())
        return;

    // libcurl requires this count, but it is not used: the message queue below tells which
    // transfers ended.
    int running = 0;
    curl_multi_perform(state.multi, &running);

    for (auto& transfer : state.transfers) {
        curl_off_t received = 0;
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // The size is -1 when unknown and can be 0 for an empty body; both leave the progress as
        // it is and avoid dividing by zero. 512 of 2048 bytes gives 0.25.
        if (announced > 0)
            transfer->request->_progress =
                std::min(1.0f, static_cast<float>(received) / static_cast<float>(announced));
    }

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = std::find_if(state.transfers.begin(), state.transfers.end(),
                                        [&](const auto& t) { return t->easy == message->easy_handle; });
        if (found == state.transfers.end())
            continue;
        Transfer& transfer = **found;
        WebResponse& response = transfer.request->_response;
        // Copied out now, because libcurl's message is no longer valid once Remove has taken the
        // handle out.
        const CURLcode code = message->data.result;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        response.contentLength = announced;

        // libcurl counts a 404 as a completed transfer and reports CURLE_OK, so the status has to
        // be checked separately.
        if (code == CURLE_OK && response.status >= 400) {
            response.result = WebResult::HttpError;
            response.error = "HTTP status " + std::to_string(response.status);
        } else if (code == CURLE_OK) {
            response.result = WebResult::Success;
            transfer.request->_progress = 1.0f;
        } else if (transfer.writeFailed) {
            response.result = WebResult::OtherError;
            response.error = "cannot write " + transfer.bodyPath.string();
        } else if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            response.result = WebResult::TooLarge;
            response.error = "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
        } else {
            response.result = ResultOfCode(code);
            response.error = transfer.errorText[0] != '\0' ? transfer.errorText
                                                           : curl_easy_strerror(code);
        }
        // An error page or half a body is never left for the caller to mistake for the answer.
        if (!response.IsSuccess())
            response.body.clear();
        // Must come before Remove, whose destructor would delete a file that is still open, even
        // after a success.
        transfer.CloseBodyFile(response.IsSuccess());
        state.Remove(static_cast<std::size_t>(found - state.transfers.begin()));
    }
}

std::size_t WebClient::InFlight() const {
    return _state->transfers.size();
}

}  // namespace platform

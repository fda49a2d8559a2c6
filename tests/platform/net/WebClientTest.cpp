/*
 * Runs WebClient against a real HTTP server on the loopback interface and checks the result,
 * status, body and length of each response. A request returns a handle at once and moves on as the
 * client is polled, so tests keep the handle and poll until it is done. The fixture's routes
 * supply both good and broken replies, and a parameterised test runs the failures through the same
 * checks. The tests at the end need no fixture: they cover a refused connection, a foreign
 * protocol and an untrusted certificate.
 */
#include "platform/net/WebClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/LoopbackHttpServer.h"
#include "support/WebPolling.h"

using platform::WebClient;
using platform::WebRequestHandle;
using platform::WebRequestOptions;
using platform::WebResult;

namespace {

// The size matters to the cap tests: a cap of 999 is one byte short and a cap of 1000 fits
// exactly.
const std::string kBody(1000, 'x');

// One server with a route for every behaviour the client must handle.
class WebClientTest : public testing::Test {
protected:
    void SetUp() override {
        auto& routes = server.Routes();
        routes.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBody, "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // Redirects to itself, so the client's redirect limit is what ends the request.
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/file");
        });
        routes.Get("/elsewhere", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Held back so that the timeout case and the dropped handle test find the transfer
            // still unanswered.
            server.HoldUntilShutdown();
            res.set_content("late", "text/plain");
        });
        // Announces the whole body, sends a tenth of it and hangs up.
        routes.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kBody.size(), "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The first call, at offset 0, sends 100 of the announced
                                         // 1000 bytes. The next comes with offset 100 and returns
                                         // false, which makes httplib close the connection.
                                         if (offset > 0)
                                             return false;
                                         sink.write(kBody.data(), kBody.size() / 10);
                                         return true;
                                     });
        });
        // No length announced: only counting the bytes can stop it.
        routes.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 // Offsets 0 to 900 send 100 bytes each. At offset
                                                 // 1000 the body is complete, after ten pieces.
                                                 if (offset >= kBody.size())
                                                     sink.done();
                                                 else
                                                     sink.write(kBody.data(), 100);
                                                 return true;
                                             });
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins the content type and the body, so that one comparison checks both.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Started last, when the routes are all in place.
        server.Start();
    }

    // Polls on the test's own thread until the request is done. The caller's handle must live
    // through the call, since dropping it cancels the transfer; a temporary passed as the argument
    // does. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value, so a request that does not finish is still read after the failure is reported.
    platform::WebResponse Finish(const WebRequestHandle& request) {
        EXPECT_TRUE(PollUntil([this] { client.Poll(); }, [&] { return request->IsDone(); }));
        return request->Response();
    }

    LoopbackHttpServer server;
    // Declared after the server and so destroyed before it.
    WebClient client;
};

TEST_F(WebClientTest, GetReturnsTheBodyAndItsAnnouncedLength) {
    const auto response = Finish(client.Get(server.Url("/file")));
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, kBody);
    EXPECT_EQ(response.contentLength, static_cast<std::int64_t>(kBody.size()));
}

TEST_F(WebClientTest, HeadReportsTheLengthWithoutABody) {
    const auto request = client.Head(server.Url("/file"));
    const auto response = Finish(request);
    EXPECT_EQ(response.result, WebResult::Success);
    // Here the length can come from the header alone, as no body arrives to be counted.
    EXPECT_EQ(response.contentLength, static_cast<std::int64_t>(kBody.size()));
    EXPECT_TRUE(response.body.empty());
}

TEST_F(WebClientTest, PostSendsTheBodyAsJson) {
    const auto response = Finish(client.Post(server.Url("/echo"), R"({"a":1})"));
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.body, R"(application/json|{"a":1})");
}

TEST_F(WebClientTest, FollowsARedirectWithinTheLimit) {
    const auto response = Finish(client.Get(server.Url("/moved")));
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.body, kBody);
}

// One row of the failure table. The name becomes part of the test's name, so it may hold just
// letters, digits and underscores and must be unique.
struct FailureCase {
    const char* name;
    const char* path;
    WebRequestOptions options;
    WebResult expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the row.
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

class WebClientFailureTest : public WebClientTest,
                             public testing::WithParamInterface<FailureCase> {};

WebRequestOptions WithTimeout(float seconds) {
    WebRequestOptions options;
    options.timeoutSeconds = seconds;
    return options;
}

WebRequestOptions WithCap(std::size_t bytes) {
    WebRequestOptions options;
    options.maxBodyBytes = bytes;
    return options;
}

// With a limit of 0 the first redirect is already one too many, so /moved fails here though it
// succeeds with the default options.
WebRequestOptions WithoutRedirects() {
    WebRequestOptions options;
    options.maxRedirects = 0;
    return options;
}

TEST_P(WebClientFailureTest, EndsWithAClearResultAndNoBody) {
    const FailureCase& row = GetParam();
    const auto response = Finish(client.Get(server.Url(row.path), row.options));
    EXPECT_EQ(response.result, row.expected) << response.error;
    EXPECT_FALSE(response.error.empty());
    // Matters most for the rows whose server does send something: the 404 text and the 100 bytes
    // of /cut must not reach the caller as a body.
    EXPECT_TRUE(response.body.empty());
}

// The two cap rows take different paths. /file announces 1000 bytes and can be refused from its
// header, while /chunked announces nothing and passes 999 in its tenth piece.
INSTANTIATE_TEST_SUITE_P(
    Failures, WebClientFailureTest,
    testing::Values(FailureCase{"NotFound", "/missing", {}, WebResult::HttpError},
                    FailureCase{"RedirectLoop", "/loop", {}, WebResult::TooManyRedirects},
                    FailureCase{"RedirectWhenNoneAllowed", "/moved", WithoutRedirects(),
                                WebResult::TooManyRedirects},
                    FailureCase{"RedirectToAnotherProtocol", "/elsewhere", {},
                                WebResult::OtherError},
                    FailureCase{"SlowServer", "/slow", WithTimeout(0.2f), WebResult::TimedOut},
                    FailureCase{"DroppedMidBody", "/cut", {}, WebResult::ConnectionError},
                    FailureCase{"AnnouncedBodyOverCap", "/file", WithCap(999),
                                WebResult::TooLarge},
                    FailureCase{"UnannouncedBodyOverCap", "/chunked", WithCap(999),
                                WebResult::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebClientTest, HttpErrorKeepsItsStatus) {
    // The body is dropped on an error, but the status stays, so a caller can tell a 404 from other
    // HTTP errors.
    EXPECT_EQ(Finish(client.Get(server.Url("/missing"))).status, 404);
}

TEST_F(WebClientTest, BodyExactlyAtTheCapIsAccepted) {
    // The cap is inclusive: ten pieces of 100 bytes come to exactly 1000.
    EXPECT_EQ(Finish(client.Get(server.Url("/chunked"), WithCap(kBody.size()))).result,
              WebResult::Success);
}

TEST_F(WebClientTest, ABodyFileHoldsTheBodyOnlyWhenTheRequestSucceeds) {
    // The variable must be set before the tests run, as a path cannot be built from a null
    // pointer.
    const auto folder = std::filesystem::path(std::getenv("HEARTS_DATA_DIR"));
    WebRequestOptions options;
    options.bodyFile = folder / "whole.bin";
    const auto whole = Finish(client.Get(server.Url("/file"), options));
    EXPECT_EQ(whole.result, WebResult::Success);
    EXPECT_TRUE(whole.body.empty()) << "nothing kept in memory";
    EXPECT_EQ(std::filesystem::file_size(options.bodyFile), kBody.size());

    // 100 bytes arrive before the server hangs up, so this also covers a transfer that fails with
    // part of the body received.
    options.bodyFile = folder / "cut.bin";
    EXPECT_EQ(Finish(client.Get(server.Url("/cut"), options)).result, WebResult::ConnectionError);
    EXPECT_FALSE(std::filesystem::exists(options.bodyFile)) << "a failed request leaves no file";

    // The parent folder does not exist, so the file cannot be created even though the server's
    // reply is good.
    options.bodyFile = folder / "no-such-folder" / "x.bin";
    const auto unwritable = Finish(client.Get(server.Url("/file"), options));
    EXPECT_EQ(unwritable.result, WebResult::OtherError);
    EXPECT_EQ(unwritable.error, "cannot write " + options.bodyFile.string());
}

TEST_F(WebClientTest, DroppedHandleCancelsTheTransfer) {
    // The returned handle is dropped at the end of this statement. The transfer still counts as in
    // flight until the next Poll notices.
    client.Get(server.Url("/slow"));
    ASSERT_EQ(client.InFlight(), 1u);
    client.Poll();
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(WebClient, RefusedConnectionIsAConnectionError) {
    // A port that was free a moment ago and that nobody listens on.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, which asks the system to pick a free one.
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Reads back the port that bind chose, in network byte order.
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    const int freePort = ntohs(address.sin_port);
    // The socket has not listened, and closing it before the request leaves nothing to accept the
    // connection.
    close(socketFd);
    WebClient client;
    const auto request = client.Get("http://127.0.0.1:" + std::to_string(freePort) + "/");
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Response().result, WebResult::ConnectionError);
}

TEST(WebClient, RefusesOtherProtocolsOutright) {
    WebClient client;
    const auto request = client.Get("file:///etc/passwd");
    // Even a request refused without any network traffic reports its end through the handle, like
    // the others.
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Response().result, WebResult::OtherError);
    EXPECT_TRUE(request->Response().body.empty());
}

TEST(WebClient, RefusesAServerWhoseCertificateIsNotTrusted) {
    const auto folder = std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / "tls";
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    // Makes a self-signed certificate for the loopback address. -nodes leaves the key without a
    // passphrase, so nothing prompts for one during the test.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
                                "/CN=127.0.0.1 -keyout " + key + " -out " + cert +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a test certificate";

    LoopbackHttpServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()),
                              "https");
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    server.Start();
    WebClient client;
    const auto request = client.Get(server.Url("/"));
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Response().result, WebResult::TlsError) << request->Response().error;
    // The handler would answer with "secret", so an empty body shows that the reply was not taken
    // over the rejected connection.
    EXPECT_TRUE(request->Response().body.empty());
}

}  // namespace

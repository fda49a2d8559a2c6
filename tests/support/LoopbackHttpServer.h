#pragma once

// A real HTTP server on 127.0.0.1 and a free port, serving from its own thread for the
// length of the test. Link PkgConfig::HTTPLIB (its build flags change class layouts).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LoopbackHttpServer {
public:
    // A plain server; `server` may be an httplib::SSLServer for TLS tests.
    explicit LoopbackHttpServer(std::unique_ptr<httplib::Server> server =
                                    std::make_unique<httplib::Server>(),
                                std::string scheme = "http")
        : _server(std::move(server)), _scheme(std::move(scheme)) {
        _server->set_tcp_nodelay(true);
        // One request per connection: a client that keeps its connection open would
        // otherwise hold the server's shutdown for the keep-alive time-out.
        _server->set_keep_alive_max_count(1);
        _port = _server->bind_to_any_port("127.0.0.1");
    }
    ~LoopbackHttpServer() {
        ReleaseHeldResponses();
        _server->stop();
        if (_thread.joinable())
            _thread.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Add routes first, then start.
    httplib::Server& Routes() { return *_server; }
    void Start() {
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path = "") const {
        return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

    // For handlers that must not answer before the test ends (a time-out): returns when
    // the server shuts down, so no test ever sleeps for a fixed time.
    void HoldUntilShutdown() {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [this] { return _shuttingDown; });
    }

private:
    void ReleaseHeldResponses() {
        {
            std::lock_guard lock(_mutex);
            _shuttingDown = true;
        }
        _released.notify_all();
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = -1;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _shuttingDown = false;
};

#pragma once
// Servers on loopback for the HTTP client's tests: a real HTTP server (cpp-httplib) with one path
// per behaviour, and raw sockets for the faults an HTTP server does not make (never answering,
// answering with garbage, refusing).

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::testing {

inline constexpr const char* kConfigBody = R"({"Strategies": {"InitialCoins": 300}})";
inline constexpr std::size_t kLargeBodyBytes = 64 * 1024;
// With a 30 ms pause after each chunk, the five chunks of /slow take at least 150 ms.
inline constexpr int kSlowChunks = 5;

class TestServer {
public:
    // The routes are registered before the thread starts, so the handler table does not change
    // while requests are served.
    TestServer() {
        // One request per connection: a finished test never waits for a kept-alive socket.
        server_.set_keep_alive_max_count(1);
        server_.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kConfigBody, "application/json");
        });
        server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            std::string body;
            // Runs through all 256 byte values four times. The zero at the very start shows up a
            // client that handles a body as a C string.
            for (int i = 0; i < 1024; ++i) body += static_cast<char>(i % 256);
            res.set_content(body, "application/octet-stream");
        });
        server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "text/plain", [](std::size_t, httplib::DataSink& sink) {
                    for (int i = 0; i < kSlowChunks; ++i) {
                        std::string chunk = "chunk-" + std::to_string(i) + "\n";
                        // A failed write means the client has gone, for instance after its own
                        // timeout; returning false ends the response early.
                        if (!sink.write(chunk.data(), chunk.size())) return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    }
                    // Ends the chunked body; without it the client would not learn that the
                    // response is complete.
                    sink.done();
                    return true;
                });
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kLargeBodyBytes, 'L'), "text/plain");
        });
        server_.Get("/large-chunked", [](const httplib::Request&, httplib::Response& res) {
            // No length announced: the cap has to catch it while it streams.
            res.set_chunked_content_provider(
                "text/plain", [](std::size_t, httplib::DataSink& sink) {
                    std::string piece(4096, 'C');
                    // Sixteen pieces of 4096 bytes make exactly the 65536 bytes that /large sends
                    // with a length.
                    for (std::size_t sent = 0; sent < kLargeBodyBytes; sent += piece.size())
                        if (!sink.write(piece.data(), piece.size())) return false;
                    sink.done();
                    return true;
                });
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            // An array, so sizeof counts past the zero byte in the middle; the 1 taken off is the
            // closing terminator. A string built from the bare pointer would stop after the tag.
            static constexpr char kGarbage[] = "<html>\x00\xff\x13 not json";
            res.set_content(std::string(kGarbage, sizeof kGarbage - 1), "application/json");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            // The target is a path on this same server, so a client that follows it ends up with
            // kConfigBody.
            res.set_redirect("/config");
        });
        // Binding comes before the thread: the port is then known for url(), and a failure throws
        // while there is no thread to join yet.
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
        // The constructor then waits until the server reports that it runs, so a test can send
        // requests at once and the destructor's stop() finds a running server.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        // stop() makes listen_after_bind() return, which lets the join finish. Destroying a thread
        // that is still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A listening socket on loopback; `port` fills in the port the system chose.
inline int listenOnLoopback(int& port) {
    // SOCK_CLOEXEC keeps the socket from staying open in a program that the test process starts.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is still 0 at bind, which asks the system for a free one; getsockname then writes
    // the real port back into address. The checks run left to right and stop at the first failure.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    // The socket address holds the port in network byte order, while callers put it into a URL as
    // a plain number.
    port = ntohs(address.sin_port);
    return fd;
}

inline std::string loopbackUrl(int port, const std::string& path = "/") {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// Takes connections (the system does, into its backlog) and never answers.
class SilentServer {
public:
    SilentServer() : fd_(listenOnLoopback(port_)) {}
    ~SilentServer() { ::close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string url(const std::string& path = "/") const { return loopbackUrl(port_, path); }

private:
    // Must stay declared before fd_. Members are initialised in this order, so the 0 is set first
    // and listenOnLoopback() then writes the port over it; swapped, the 0 would wipe out the port.
    int port_ = 0;
    int fd_;
};

// Bytes that are not HTTP at all.
inline const std::string kNotHttp = [] {
    // Kept as an array so that sizeof covers the zero byte inside; the subtraction drops just the
    // terminator.
    const char bytes[] = "\x16\x03\x01 SMTP ready?\r\n\x00\xff\xfe\r\n\r\n";
    return std::string(bytes, sizeof bytes - 1);
}();

// Answers every connection with the same bytes, then hangs up.
class CannedServer {
public:
    explicit CannedServer(std::string response)
        : response_(std::move(response)), fd_(listenOnLoopback(port_)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd waiting{fd_, POLLIN, 0};
                // Waits at most 10 ms at a time so that stop_ is looked at again. A thread blocked
                // in accept() with no client would keep the destructor's join waiting.
                if (::poll(&waiting, 1, 10) <= 0) continue;
                int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0) continue;
                char request[2048];
                // The request's content does not matter, but closing a socket with unread data can
                // reset the connection and lose the answer on its way to the client.
                [[maybe_unused]] auto got = ::recv(client, request, sizeof request, 0);
                // MSG_NOSIGNAL turns a write to a client that has hung up into an error; a SIGPIPE
                // would end the whole test program.
                [[maybe_unused]] auto sent =
                    ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~CannedServer() {
        // The flag goes first, then the join, then the close, so the thread never polls a
        // descriptor that is already closed.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;
    std::string url(const std::string& path = "/") const { return loopbackUrl(port_, path); }

private:
    std::string response_;
    // Before fd_ for the same reason as in SilentServer: its initialiser must run before the port
    // is filled in.
    int port_ = 0;
    int fd_;
    // Atomic because the destructor's thread sets it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A loopback port that nothing listens on: a connection is refused at once.
inline std::string refusedUrl() {
    // The system picks a free port for a listener that is closed again at once; the number is what
    // is kept.
    int port = 0;
    ::close(listenOnLoopback(port));
    return loopbackUrl(port, "/config");
}

}  // namespace engine::testing

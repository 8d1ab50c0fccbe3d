#pragma once
// HTTP GET of text and bytes over libcurl's multi interface, advanced by one non-blocking poll()
// a frame. The client knows nothing of frames or time-outs: a caller counts its own limit in frame
// time and releases the request when it gives up, which cancels the transfer.
//
// Main thread only: requests change state only inside Client::poll(). A failure is logged as a
// warning with the URL and the reason; the caller decides what follows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine::http {

namespace detail {
struct Transfer;
}

// One GET, owned by whoever waits for it. Move-only; destroying it or release() cancels a
// transfer that is still running.
class Request {
public:
    Request() = default;
    ~Request();
    Request(Request&& other) noexcept = default;
    Request& operator=(Request&& other) noexcept;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // False for a default-made or released request.
    bool valid() const { return transfer_ != nullptr; }
    // Finished, either way, as of the last poll.
    bool isDone() const;
    // Done with no error.
    bool succeeded() const { return isDone() && error().empty(); }
    // Why it failed: no connection, a broken reply, an HTTP status of 400 or more, a body over
    // the size cap, a cancel. Empty while running and after a success.
    const std::string& error() const;
    // The response's HTTP status; 0 when no response came.
    long status() const;
    // The body as received (kept for HTTP error statuses, dropped after other failures).
    std::string_view text() const;
    std::span<const std::uint8_t> bytes() const;
    const std::string& url() const;

    // Cancels a running transfer and drops everything; the request is then not valid().
    void release();

private:
    friend class Client;
    explicit Request(std::shared_ptr<detail::Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<detail::Transfer> transfer_;
};

struct ClientOptions {
    // Bodies past this fail the request: the largest thing fetched is a promotion asset bundle.
    std::size_t maxBodyBytes = 16u << 20;
    std::string userAgent = "wordgames";
};

// The engine holds one; tests make their own.
class Client {
public:
    explicit Client(ClientOptions options = {});
    // Cancels every open request; they read as done with an error.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Starts a GET; the transfer moves on in later polls. A malformed URL fails at the next poll
    // like any other error, so callers have one path.
    Request get(std::string url);
    Request get(std::string url, std::size_t maxBodyBytes);

    // Moves every open transfer on as far as it can without waiting and marks finished ones
    // done. Call once per frame, before anything tests a request.
    void poll();

    // Transfers still running.
    std::size_t openCount() const;

private:
    struct Impl;
    friend struct detail::Transfer;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::http

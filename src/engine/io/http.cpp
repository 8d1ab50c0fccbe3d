/*
 * Runs HTTP GET transfers without blocking, on one libcurl multi handle per client. get() sets up
 * a Transfer and hands back a Request that shares it with the client's open list; poll() drives
 * the network, finishes completed transfers and drops them from the list. It has to be called
 * repeatedly, as transfers make no progress otherwise. Until a transfer is done its Request shows
 * empty results, so callers see no half-filled body. Dropping a Request early cancels its transfer
 * through the owner pointer, and whichever side goes first clears that pointer.
 */
#include "engine/io/http.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace engine::http {

namespace detail {

struct Transfer {
    Client::Impl* owner = nullptr;  // null once finished or cancelled
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    std::string error;
    std::string failedToStart;  // reported by the next poll, so state only changes there
    long status = 0;
    std::size_t maxBodyBytes = 0;
    bool overflowed = false;
    bool done = false;
    // libcurl writes here through a raw pointer, and its write and private pointers aim at this
    // object too, so the easy handle must be freed before the Transfer goes.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace detail

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<detail::Transfer*>(user);
    std::size_t n = size * count;
    // Checked before the append, so the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 20 is refused and one of 10 fits. This also covers responses that
    // announce no length.
    if (transfer->body.size() + n > transfer->maxBodyBytes) {
        transfer->overflowed = true;
        return 0;  // anything but n makes libcurl stop with a write error
    }
    transfer->body.append(data, n);
    return n;
}

const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

struct Client::Impl {
    ClientOptions options;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<detail::Transfer>> open;

    void finish(detail::Transfer& transfer, CURLcode code) {
        if (code == CURLE_OK) {
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
            // An HTTP error keeps its body, so a caller can still read what the server sent; the
            // transport failures below clear theirs.
            if (transfer.status >= 400) transfer.error = "HTTP " + std::to_string(transfer.status);
        } else {
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
            if (transfer.overflowed || code == CURLE_FILESIZE_EXCEEDED)
                transfer.error = "response body over the limit of " +
                                 std::to_string(transfer.maxBodyBytes) + " bytes";
            else if (transfer.errorBuffer[0] != '\0')
                transfer.error = transfer.errorBuffer;
            else
                transfer.error = curl_easy_strerror(code);
            transfer.body.clear();
        }
        transfer.done = true;
        if (!transfer.error.empty())
            log::warning("HTTP GET " + transfer.url + " failed: " + transfer.error);
        detach(transfer);
    }

    // libcurl wants the easy handle out of the multi handle before its cleanup. Clearing the owner
    // tells Request::release() that nothing is left to cancel.
    void detach(detail::Transfer& transfer) {
        if (transfer.easy != nullptr) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        transfer.owner = nullptr;
    }

    void cancel(detail::Transfer& transfer) {
        detach(transfer);
        // The reference outlives this erase because the calling Request still holds its share of
        // the transfer.
        std::erase_if(open, [&](const auto& t) { return t.get() == &transfer; });
    }
};

Client::Client(ClientOptions options) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

Client::~Client() {
    for (auto& transfer : impl_->open) {
        // Requests may outlive the client, so each open transfer gets a final error and loses its
        // pointer to Impl, which is about to die. The easy handles must go before the multi handle
        // is cleaned up.
        impl_->detach(*transfer);
        transfer->done = true;
        transfer->error = "cancelled: the HTTP client was shut down";
        transfer->body.clear();
    }
    impl_->open.clear();
    curl_multi_cleanup(impl_->multi);
}

Request Client::get(std::string url) {
    return get(std::move(url), impl_->options.maxBodyBytes);
}

Request Client::get(std::string url, std::size_t maxBodyBytes) {
    auto transfer = std::make_shared<detail::Transfer>();
    transfer->owner = impl_.get();
    transfer->url = std::move(url);
    transfer->maxBodyBytes = maxBodyBytes;
    // Listed before anything can fail, so that poll() finds and reports a transfer that never
    // started.
    impl_->open.push_back(transfer);

    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        transfer->failedToStart = "cannot start an HTTP transfer";
        return Request(transfer);
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // No signals: the resolver runs on its own thread and must not interrupt the frame.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, impl_->options.userAgent.c_str());
    // Refuses a response whose announced size is already over the limit; onBody() counts what
    // really arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    CURLMcode added = curl_multi_add_handle(impl_->multi, easy);
    if (added != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer->easy = nullptr;
        transfer->failedToStart = curl_multi_strerror(added);
    }
    return Request(transfer);
}

void Client::poll() {
    if (impl_->open.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        detail::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer == nullptr) continue;
        // finish() frees the handle the message points into; take the code first.
        CURLcode code = message->data.result;
        impl_->finish(*transfer, code);
    }
    // Failed starts have no easy handle in the multi handle and give no libcurl message, so they
    // are finished here by hand.
    for (auto& transfer : impl_->open) {
        if (!transfer->failedToStart.empty() && !transfer->done) {
            transfer->error = std::move(transfer->failedToStart);
            log::warning("HTTP GET " + transfer->url + " failed: " + transfer->error);
            transfer->done = true;
            transfer->owner = nullptr;
        }
    }
    // The list gives up only its own share; the Request keeps the result alive.
    std::erase_if(impl_->open, [](const auto& t) { return t->done; });
}

std::size_t Client::openCount() const {
    return impl_->open.size();
}

Request::~Request() {
    release();
}

Request& Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        // Without this the old transfer would stay in the open list and run on with no reader.
        release();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

bool Request::isDone() const {
    return transfer_ && transfer_->done;
}

const std::string& Request::error() const {
    return transfer_ && transfer_->done ? transfer_->error : emptyString();
}

long Request::status() const {
    return transfer_ && transfer_->done ? transfer_->status : 0;
}

// The view points into the shared body without a copy, so it must not be used after this Request
// releases the transfer; the same holds for bytes().
std::string_view Request::text() const {
    return transfer_ && transfer_->done ? std::string_view(transfer_->body) : std::string_view();
}

std::span<const std::uint8_t> Request::bytes() const {
    std::string_view body = text();
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

const std::string& Request::url() const {
    return transfer_ ? transfer_->url : emptyString();
}

void Request::release() {
    if (!transfer_) return;
    // A null owner means the transfer is finished or the client is gone, so Impl is touched only
    // while the transfer is still open.
    if (transfer_->owner != nullptr) transfer_->owner->cancel(*transfer_);
    transfer_.reset();
}

}  // namespace engine::http

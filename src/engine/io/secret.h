#pragma once
// A setting that must never reach a log line or the screen (the archive password, analytics keys).
// It has no stream operator and no implicit conversion, so printing it takes a visible reveal().

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    bool empty() const { return value_.empty(); }
    // The value itself, for the one library call that needs it.
    std::string_view reveal() const { return value_; }

    friend bool operator==(const Secret&, const Secret&) = default;

private:
    std::string value_;
};

}  // namespace engine

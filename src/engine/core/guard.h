#pragma once
// The boundary every callback crosses: bad data or a missing resource raises an error that ends
// the callback it happens in, is logged with where it happened, and nothing more.

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

// `where` is only evaluated when something was thrown, so the happy path builds no strings.
template <typename Where, typename F>
bool guarded(Where&& where, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log::error("Exception in " + std::string(where()) + ": " + e.what());
    } catch (...) {
        log::error("Exception in " + std::string(where()) + ": unknown error");
    }
    return false;
}

}  // namespace engine

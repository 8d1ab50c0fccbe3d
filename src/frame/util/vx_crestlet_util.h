#pragma once
// Waiting for an HTTP request inside a routine, with the four-second limit the games' fetches
// use, counted in game time.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/io/http.h"

namespace kxUtil {

class vx_CrestletUtil {
public:
    static constexpr float kTimeoutSeconds = 4;

    // Polls the started request once a frame; calls `action(true)` when it finished without an
    // error, `action(false)` when it failed or was still running after more than four seconds.
    // The request is released after `action`, which reads the response from it. `owner` runs the
    // routine.
    static engine::Routine DoHttpRequest(engine::Component* owner,
                                         std::shared_ptr<engine::http::Request> request,
                                         std::function<void(bool)> action);
};

}  // namespace kxUtil

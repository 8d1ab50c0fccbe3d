/*
 * Waits for a request in a frame-by-frame loop that ends in three ways: done, timed out or
 * unusable from the start; all three meet at the same callback and release.
 */
#include "frame/util/vx_crestlet_util.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/state/share_class.h"

namespace kxUtil {

engine::Routine vx_CrestletUtil::DoHttpRequest(engine::Component* /*owner*/,
                                               std::shared_ptr<engine::http::Request> request,
                                               std::function<void(bool)> action) {
    float elapsed = 0;
    bool failed = !request || !request->valid();
    while (!failed && !request->isDone()) {
        if (elapsed > kTimeoutSeconds) {
            failed = true;
            break;
        }
        engine::Engine* e = engine::Engine::current();
        elapsed += e ? e->world().time().deltaTime : 0;
        // Shown by the start-up's time-out test panel.
        ShareClass::testtime = elapsed;
        co_await engine::nextFrame();
    }
    // Being done does not mean success: a finished transfer may carry an error. A timed-out or
    // invalid request has already set `failed`.
    if (request && request->isDone() && !request->error().empty()) failed = true;
    engine::log::info("request end");
    if (action) action(!failed);
    // Cancels a transfer that ran out of time.
    if (request) request->release();
}

}  // namespace kxUtil

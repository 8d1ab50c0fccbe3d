/*
 * Ends a trace through the callbacks given at construction; both paths lower the held flag first.
 */
#include "frame/widgets/wheel_release.h"

namespace frame {

void WheelRelease::release(bool judged, const std::function<void()>& judge) const {
    press_ = false;
    // An empty judge falls through to cancel(), so the trace is still cleared.
    if (judged && judge) {
        judge();
        return;
    }
    cancel();
}

void WheelRelease::cancel() const {
    press_ = false;
    if (clearSelection_) clearSelection_();
    if (clearDisplay_) clearDisplay_();
}

}  // namespace frame

#pragma once
// How a letter-wheel game ends a trace when the finger lifts. A judged release hands over to the
// game's judge; a release that may not be judged (under the advert cover, under a mask, on a loss
// of focus) still ends the trace: the selected letters, the held-touch flag and the word display
// are cleared. Otherwise the next swipe appends to old letters, and in the window a pointer that
// merely hovers keeps selecting.
//
//   frame::WheelRelease release{vx_LetterBtn::press, [] { vx_LetterBtn::clear(); },
//                               [display] { display->Clear(); }};
//   release.release(judged, [this] { checkWordFound(); });

#include <functional>

namespace frame {

class WheelRelease {
public:
    WheelRelease(bool& press, std::function<void()> clearSelection,
                 std::function<void()> clearDisplay)
        : press_(press),
          clearSelection_(std::move(clearSelection)),
          clearDisplay_(std::move(clearDisplay)) {}

    // Lowers the held-touch flag; then the judge runs (it reads the word and clears as its game
    // says), or, for a release that is not judged, the selection and the display are cleared.
    void release(bool judged, const std::function<void()>& judge) const;
    // The trace ends without a judgement: a loss of focus, or a release that may not be judged.
    void cancel() const;

private:
    bool& press_;
    std::function<void()> clearSelection_;
    std::function<void()> clearDisplay_;
};

}  // namespace frame

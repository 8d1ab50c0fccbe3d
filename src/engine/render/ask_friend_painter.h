#pragma once
// The ask-a-friend picture's painter with lettering: the stand-in's blocks, each uncovered cell
// and wheel letter drawn in the app's fonts. The program and the app harness give it to the
// Android stand-in, which draws blocks alone without it.

#include <memory>

#include "engine/device/ask_friend_image.h"

namespace engine {

class Fonts;

AskFriendPainter askFriendLetterPainter(std::shared_ptr<Fonts> fonts);

}  // namespace engine

#pragma once
// What the Connect screen components share: the preferences, the tweens, the click and other
// sounds, the Connect texts and the mask panel's state.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/store/preferences.h"
#include "engine/tween/tweens.h"

namespace engine {
class Text;
}

namespace connect {

engine::Preferences& prefs();
engine::Tweens& tweens();
void playSound(int clip);
// The Connect text of `key`, or `fallback`.
std::string text(std::string_view key, std::string_view fallback);
// Sets the label's text when the template has the label.
void setLabel(const engine::Handle<engine::Text>& label, const std::string& value);
// The screen's mask panel is shown: a dialog or panel covers the screen.
bool maskShown();
// Seconds from the stored date-time text under `key` to now; nullopt when absent or unreadable
// (logged).
std::optional<double> secondsSinceStored(std::string_view key);
// Now as "yyyy-MM-dd HH:mm:ss".
std::string nowText();
// Days (with fraction) since the stored "installDate"; 0 when absent or unreadable.
double daysSinceInstall();

}  // namespace connect

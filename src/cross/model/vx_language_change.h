#pragma once
// The notification that a new Cross language took effect. The models that keep per-language data
// (found bonus words, opened word meanings) listen to it; the Cross language picker raises it and
// names it as its own (vx_LanguageDialog::OnLanguageChangeHandler).

#include "frame/events/callback_list.h"

class vx_LanguageDialog;

// The arguments of a language change: none.
struct LanguageChangeEventArgs {};

namespace Model {

// The sender is the picker that made the change, or none.
using LanguageChangeHandler = CallbackList<vx_LanguageDialog*, const LanguageChangeEventArgs&>;

inline LanguageChangeHandler OnCrossLanguageChange;

}  // namespace Model

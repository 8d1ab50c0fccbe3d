#pragma once
// The Cross dialog framework's manager, as far as the shared Cross state needs it: the flag that
// a Cross dialog or panel is open, which holds the Cross letter wheel's input.

namespace quillMoor::UI::dialog {

class vx_DialogManager {
public:
    static inline bool dialogIsShow = false;
};

}  // namespace quillMoor::UI::dialog

#include "cross/screens/reset_statics.h"

#include "cross/screens/vx_language_dialog.h"

namespace cross {

void resetStatics() {
    vx_LanguageDialog::single.reset();
    vx_LanguageDialog::analyticsHook = nullptr;
}

}  // namespace cross

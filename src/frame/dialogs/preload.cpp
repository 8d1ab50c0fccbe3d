/*
 * Hands PreloadArray to DialogManager, reading the list when the delay ends.
 */
#include "frame/dialogs/preload.h"

#include "frame/dialogs/dialog_manager.h"

void Preload::start() {
    invoke("Preload", kDelaySeconds, [this] { DialogManager::PreInstantiate(PreloadArray); });
}

/*
 * Has DialogManager instantiate the entries of PreloadArray ahead of use, after a delay.
 */
#include "frame/preload.h"

#include "frame/dialog_manager.h"

void Preload::start() {
    invoke("Preload", kDelaySeconds, [this] { DialogManager::PreInstantiate(PreloadArray); });
}

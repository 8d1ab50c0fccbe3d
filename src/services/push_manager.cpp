#include "services/push_manager.h"

namespace PushUtil {

PushManager* PushManager::Instance() {
    static PushManager instance;
    return &instance;
}

int PushManager::Push() {
    // No promotion list is ever loaded yet, so no tile can be placed.
    showing_ = false;
    return -1;
}

void PushManager::Pull() {
    showing_ = false;
}

}  // namespace PushUtil

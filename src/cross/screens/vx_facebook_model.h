#pragma once
// The Cross social sync, in the least form the level screen needs: with the login enabled and a
// login held, the player's progress is compared with the copy last synchronised, and kept as the
// new copy when it changed. Nothing is sent anywhere; nothing the player sees changes.

#include <optional>
#include <string>

#include "frame/util/singleton.h"

class vx_FacebookModel : public kxUtil::vx_Singleton<vx_FacebookModel> {
    ENGINE_COMPONENT("vx_FacebookModel", "vx_FacebookModel")

public:
    // True when the progress differed from the last synchronised copy.
    bool SynchronizeData();

private:
    std::optional<std::string> _lastSynchronised;
};

#include "connect/scenes/menu_dialogs.h"

#include <string>
#include <utility>

#include "connect/changelange.h"
#include "connect/help_con.h"
#include "connect/pause_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/slot.h"

namespace connect::scenes {

void registerConnectMenuDialogs(engine::World& world) {
    using Recipe = engine::Object* (*)(engine::World&, engine::Object*, Theme);
    const std::pair<const char*, Recipe> dialogs[] = {
        {PauseAnds::kPauseName, &buildPause}, {PauseAnds::kSettingName, &buildSetting},
        {Daily::kName, &buildSlotMachine},    {space_Help::kName, &buildHelp},
        {Changelange::kName, &buildLanguage},
    };
    for (Theme theme : {Theme::Space, Theme::Ocean})
        for (const auto& [name, recipe] : dialogs)
            world.registerTemplate(templatePath(std::string("Dialog/") + name, theme),
                                   [theme, recipe](engine::World& w, engine::Object* p) {
                                       return recipe(w, p, theme);
                                   });
}

}  // namespace connect::scenes

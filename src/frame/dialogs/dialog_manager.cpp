#include "frame/dialogs/dialog_manager.h"

#include <chrono>
#include <exception>
#include <future>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/ui/drawn_sprite.h"
#include "engine/ui/ui.h"
#include "frame/state/share_class.h"

namespace {

engine::World* currentWorld() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->world() : nullptr;
}

std::string templatePath(const std::string& name) {
    return "Dialog/" + name + "_" + std::to_string(static_cast<int>(ShareClass::theme));
}

}  // namespace

void DialogManager::Init() {
    PoolDic_.clear();
    if (engine::World* world = currentWorld())
        sceneChanged_ = world->onSceneChanged(&DialogManager::Clear);
}

void DialogManager::MaskPanel(engine::Object* panel) {
    maskGo_ = panel;
    maskImg_ = panel ? panel->getComponent<engine::Image>() : nullptr;
}

Dialog* DialogManager::GetDialog(const std::string& name) {
    if (auto it = PoolDic_.find(name); it != PoolDic_.end()) {
        if (Dialog* pooled = it->second.get()) return pooled;
        PoolDic_.erase(it);
    }
    engine::World* world = currentWorld();
    const std::string path = templatePath(name);
    if (world && world->hasTemplate(path)) {
        try {
            engine::Object* made = world->instantiate(path, maskGo_.get());
            if (Dialog* dialog = made->getComponent<Dialog>()) {
                PoolDic_[name] = dialog;
                return dialog;
            }
            world->destroy(made);
        } catch (const std::exception& e) {
            engine::log::warning(path + ": " + e.what());
        }
    }
    engine::log::error("GetDialog/" + name);
    return nullptr;
}

void DialogManager::PreInstantiate(const std::vector<std::string>& PreLoadList) {
    for (const std::string& name : PreLoadList) {
        Dialog* dialog = GetDialog(name);
        if (!dialog) continue;
        if (dialog != CurrentDialog()) dialog->object().setLocalScale({0, 0, 0});
        // Its words and pictures too, so that its first showing costs no more than a later one.
        if (engine::Ui* ui = engine::Ui::of(dialog->object().world()))
            ui->prepare(dialog->object());
    }
}

void DialogManager::MakeAhead(const std::vector<std::string>& names) {
    engine::World* world = currentWorld();
    engine::Ui* ui = world ? engine::Ui::of(*world) : nullptr;
    if (!ui) return;
    for (const std::string& name : names) MakeAheadWhenQuiet(*ui, name);
}

namespace {

// Whether a piece of making `name` ahead still has work: its scene and mask are the ones it was
// asked for in, and the dialog was not made on use meanwhile.
bool stillWanted(const std::string& name, const engine::Handle<engine::Object>& mask,
                 const std::map<std::string, engine::Handle<Dialog>>& pool) {
    if (mask.get() != DialogManager::MaskGo()) return false;
    auto it = pool.find(name);
    return it == pool.end() || !it->second;
}

// Made now under a dialog that is up, it would wake at once; one made on use waits for its
// showing.
bool dialogUp(const engine::Handle<engine::Object>& mask) {
    const engine::Object* m = mask.get();
    return m && m->activeInHierarchy();
}

}  // namespace

void DialogManager::MakeAheadWhenQuiet(engine::Ui& ui, const std::string& name) {
    // First its drawn pictures, on a worker, so that no frame draws them.
    ui.whenQuiet([&ui, name, mask = maskGo_] {
        if (!stillWanted(name, mask, PoolDic_)) return;
        if (dialogUp(mask)) return MakeAheadWhenQuiet(ui, name);
        engine::World& world = ui.world();
        const std::string path = templatePath(name);
        std::shared_future<void> drawn;
        if (world.hasTemplate(path)) {
            engine::Object* aside = world.createObject("DrawnAhead");
            aside->setActive(false);
            try {
                drawn = engine::drawPicturesAhead(world, path, *aside);
            } catch (const std::exception&) {
                // Left for the making, which logs it as a making on use does.
            }
            world.destroy(aside);
        }
        MakeWhenDrawn(ui, name, std::move(drawn));
    });
}

void DialogManager::MakeWhenDrawn(engine::Ui& ui, const std::string& name,
                                  std::shared_future<void> drawn) {
    ui.whenQuiet([&ui, name, mask = maskGo_, drawn = std::move(drawn)] {
        if (!stillWanted(name, mask, PoolDic_)) return;
        const bool pictures =
            !drawn.valid() || drawn.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!pictures || dialogUp(mask)) return MakeWhenDrawn(ui, name, drawn);
        Dialog* dialog = GetDialog(name);
        if (!dialog) return;
        dialog->object().setActive(false);
        ui.prepare(dialog->object());
    });
}

Dialog* DialogManager::Show(const std::string& name) {
    Dialog* dialog = GetDialog(name);
    if (dialog) dialog->Display();
    return dialog;
}

Dialog* DialogManager::Show(const std::string& name, float delay) {
    Dialog* dialog = GetDialog(name);
    if (dialog) dialog->Display(delay);
    return dialog;
}

Dialog* DialogManager::Show(const std::string& name, bool useDoTween) {
    Dialog* dialog = GetDialog(name);
    if (dialog) dialog->Display(useDoTween);
    return dialog;
}

bool DialogManager::CloseCurrent() {
    Dialog* current = CurrentDialog();
    if (!current) return false;
    current->Close();
    return true;
}

void DialogManager::Clear(const std::string& /*oldScene*/, const std::string& /*newScene*/) {
    PoolDic_.clear();
}

void DialogManager::MaskReset() {
    engine::Object* mask = maskGo_.get();
    if (!mask) return;
    if (engine::Image* image = mask->getComponent<engine::Image>())
        image->setColor({0, 0, 0, 0.68f});
}

void DialogManager::Destroy(const std::string& name) {
    auto it = PoolDic_.find(name);
    if (it == PoolDic_.end()) return;
    Dialog* dialog = it->second.get();
    PoolDic_.erase(it);
    if (dialog) dialog->world().destroy(&dialog->object());
}

void DialogManager::CurrentDialog(Dialog* value) {
    // Showing the current dialog again must not close it: its close tween would hide it while it
    // stays current.
    if (value && value != CurrentDialog()) CloseCurrent();
    currentDialog_ = value;
}

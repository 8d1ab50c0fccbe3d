#include "frame/dialogs/dialog_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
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

void DialogManager::MakeAheadWhenQuiet(engine::Ui& ui, const std::string& name) {
    ui.whenQuiet([&ui, name, mask = maskGo_] {
        // Made for a scene, or a mask, that is gone.
        if (mask.get() != maskGo_.get()) return;
        if (auto it = PoolDic_.find(name); it != PoolDic_.end() && it->second) return;
        if (const engine::Object* m = mask.get(); m && m->activeInHierarchy()) {
            // Made now under a dialog that is up, it would wake at once; one made on use waits
            // for its showing.
            MakeAheadWhenQuiet(ui, name);
            return;
        }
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

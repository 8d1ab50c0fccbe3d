#pragma once
// The dialog framework of Connect, Search, Riddle and the shared panels: dialogs are templates
// found by "Dialog/{0}_{1}" (name, theme), made once per scene and name and kept in a pool, under
// the scene's mask panel. At most one dialog is current and there is no stack: making one current
// closes the one before.
//
//   DialogManager::MaskPanel(maskPanel);            // each scene, when its controller starts
//   if (Dialog* d = DialogManager::Show("Connect/Shop_Con")) ...
//   if (!DialogManager::CloseCurrent()) goBack();   // the back key

#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog.h"
#include "frame/state/reset_statics.h"

class DialogManager {
public:
    // The full scale of an open dialog, in this framework and the Cross one.
    static constexpr float ratio = 1;

    // Once at start-up: the pool is emptied on every change of the active scene from then on.
    static void Init();

    // The scene's mask panel: parent of every dialog made afterwards; its image is faded.
    static void MaskPanel(engine::Object* panel);
    static engine::Object* MaskGo() { return maskGo_.get(); }
    static engine::Image* MaskImg() { return maskImg_.get(); }

    // The pooled dialog of that name, else a new one from its template; none (with the error
    // "GetDialog/<name>") when there is no template or it has no Dialog. Nothing is pooled on
    // failure, so the next call tries again.
    static Dialog* GetDialog(const std::string& name);
    // Makes the listed dialogs ahead of use; those that are not current get scale 0, so they stay
    // invisible until displayed. Names without a dialog are skipped.
    static void PreInstantiate(const std::vector<std::string>& PreLoadList);
    // Makes the listed dialogs ahead of use without drawing them or any frame dearer: after
    // frames that drew little (so once the screen has settled), one piece a frame, each is made
    // inactive, as one made on use before its showing is, and then its drawing is readied. Each
    // is woken only when displayed, so it reads its state then. A dialog asked for sooner is made
    // on use as before; a scene change drops what is left. Nothing without a drawer.
    static void MakeAhead(const std::vector<std::string>& names);

    // GetDialog, then the matching Display form. The dialog, or none.
    static Dialog* Show(const std::string& name);
    static Dialog* Show(const std::string& name, float delay);
    // The flag becomes the dialog's noDoTween: callers pass true to show it without tweens.
    static Dialog* Show(const std::string& name, bool useDoTween);

    // Closes the current dialog; false when there is none, so the back key can do its own action.
    static bool CloseCurrent();
    // Empties the pool (the scene-changed notification calls it).
    static void Clear(const std::string& oldScene, const std::string& newScene);
    // The mask image back to black at alpha 0.68; nothing when the mask has no image.
    static void MaskReset();
    // Unpools the dialog of that name and destroys its object; nothing when it is not pooled.
    static void Destroy(const std::string& name);

    // A dialog destroyed with its scene reads as none.
    static Dialog* CurrentDialog() { return currentDialog_.get(); }
    // A new current dialog first closes the one that is current; none only clears the reference.
    static void CurrentDialog(Dialog* value);

    // The dialogs made in this scene, by the name they were asked for.
    static const std::map<std::string, engine::Handle<Dialog>>& PoolDic() { return PoolDic_; }

private:
    friend void frame::resetStatics();
    static void MakeAheadWhenQuiet(engine::Ui& ui, const std::string& name);
    static void MakeWhenDrawn(engine::Ui& ui, const std::string& name,
                              std::shared_future<void> drawn);

    static inline std::map<std::string, engine::Handle<Dialog>> PoolDic_;
    static inline engine::Handle<Dialog> currentDialog_;
    static inline engine::Handle<engine::Object> maskGo_;
    static inline engine::Handle<engine::Image> maskImg_;
    static inline engine::Connection sceneChanged_;
};

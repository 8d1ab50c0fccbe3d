/*
 * Puts the listed process-wide statics back to fixed starting values, so a new run in the same
 * process does not inherit state from the one before. The language service instances are dropped
 * first, then the shared state, the caches and handles, the dialog state and the debug settings
 * follow. The values are written out by hand, so a changed starting value in one of these classes
 * has to be changed here too.
 */
#include "frame/state/reset_statics.h"

#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/language/l10n_sprite.h"
#include "frame/language/language_service.h"
#include "frame/language/language_service_sea.h"
#include "frame/language/sp_language_service.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/vx_play_sound.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/rt_util.h"
#include "frame/util/time_check.h"
#include "frame/util/vx_debuger.h"
#include "frame/widgets/canvas_match.h"
#include "frame/widgets/game_match.h"

namespace frame {

// Nothing is loaded again here; the function only empties and assigns, and the next start has to
// fill the tables itself.
void resetStatics() {
    Language::sp_LanguageService::DropInstance();
    Language::LanguageService_Sea::DropInstance();
    Language::LanguageService::DropInstance();

    ShareClass::isTestMode = false;
    ShareClass::Pause = false;
    ShareClass::isSuccessAd = false;
    ShareClass::EncourageVedioReward = 20;
    ShareClass::payCountryEncourageVedioReward = 20;
    ShareClass::NopayCountryEncourageVedioReward = 40;
    // A handle, so it is reset rather than given a value; the object it named belongs to the run
    // that ended.
    ShareClass::zhepanl.reset();
    ShareClass::scen.clear();
    ShareClass::guan = -1;
    ShareClass::Pack = 0;
    ShareClass::Epanlf = false;
    ShareClass::theme = Theme::Ocean;
    ShareClass::SimRegionStr = "CN";
    ShareClass::testtime = 0;
    ShareClass::languenow = 0;
    ShareClass::changeEvent.clear();
    ShareClass::Maxletter.clear();

    // From here on GameResources::Load finds no sprite until Init has run again.
    GameResources::ResourcesDic.clear();
    L10NSprite::LangueSpritedir.clear();
    CanvasMatch::canvasSize = {};
    GameMatch::canvasSize = {};
    PlaySound::Psound.reset();
    vx_PlaySound::Psound.reset();

    // The pool, the current dialog, the mask handles and the scene-change connection are cleared
    // as a group, so no part of the dialog manager still refers to dialogs of the previous run.
    DialogManager::PoolDic_.clear();
    DialogManager::currentDialog_.reset();
    DialogManager::maskGo_.reset();
    DialogManager::maskImg_.reset();
    DialogManager::sceneChanged_.disconnect();
    DialogAnimationTool::zhepanl.reset();
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;

    XQ::Foundation::vx_Debuger::EnableLog = true;
    XQ::Foundation::vx_Debuger::EnableTime = true;
    XQ::Foundation::vx_Debuger::EnableSave = false;
    XQ::Foundation::vx_Debuger::EnableStack = false;
    XQ::Foundation::vx_Debuger::UseQuendleEngine = true;
    XQ::Foundation::vx_Debuger::Prefix = "> ";
    XQ::Foundation::vx_Debuger::LogFileDir.clear();
    XQ::Foundation::vx_Debuger::LogFileName.clear();
    RtUtil::launchflag = false;
    RtUtil::level = -1;
    TimeCheck::_sw.reset();
    TimeCheck::ori.clear();
}

}  // namespace frame

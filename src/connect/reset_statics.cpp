/*
 * Empties the level reader's tables and last-read level, then the statics of the level screen, its
 * keys, hints and dialogs, in one flat pass. Containers are cleared in place and the
 * single-instance references are reset. Counters and flags get explicit starting values, some of
 * which are not zero.
 */
#include "connect/reset_statics.h"

#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/hint_button.h"
#include "connect/key_btn.h"
#include "connect/level_con.h"
#include "connect/offers.h"
#include "connect/read_puzzle_con.h"
#include "connect/space_game_control.h"
#include "connect/space_shangc.h"
#include "connect/suye.h"
#include "connect/tishi.h"

namespace connect {

void resetStatics() {
    ReadPuzzle_Con::levelword.clear();
    ReadPuzzle_Con::puzzleW.clear();
    ReadPuzzle_Con::moreW.reset();
    ReadPuzzle_Con::sW.reset();
    ReadPuzzle_Con::Dic.clear();
    ReadPuzzle_Con::sDic.clear();
    ReadPuzzle_Con::Chapter.clear();
    ReadPuzzle_Con::Title({});
    // Must fall together with the tables above: left true, the next Init would do nothing and the
    // tables would stay empty.
    ReadPuzzle_Con::isInited = false;

    space_GameControl::Instance.reset();
    space_GameControl::flurrDic.clear();
    keyBtn::keys.clear();
    keyBtn::press = false;
    keyBtn::gam.reset();
    keyBtn::line.reset();
    hintBtnshake::cuowunum = 0;
    hintBtnshake::timenum = hintBtnshake::kIdleSeconds;
    hintScal::size = 120;
    Epanl::Ewnum = 0;
    Finish::isWaitForAnim = false;
    suye::num = -1;
    suye::Grownum = 1;
    suye::single.reset();
    jindu::single.reset();
    space_shangc::single.reset();
    Special::single.reset();
    ComponentInterface::_instance.reset();
    tishi::single.reset();
    Guanlevel::kpos = {};
}

}  // namespace connect

/*
 * Empties the static containers, lowers the flags, zeroes the counters and drops the held
 * references one by one, so nothing of an earlier run reaches the next.
 */
#include "riddle/reset_statics.h"

#include "riddle/ablock.h"
#include "riddle/game_control.h"
#include "riddle/guanbtn.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/value_obj.h"

namespace riddle {

void resetStatics() {
    Ablock::AblocKs.clear();
    Ablock::Drops.clear();
    Ablock::pressflag = false;
    Ablock::startflag = false;
    Ablock::isDroping = false;
    Ablock::m_sflag = false;
    Ablock::gamecontrol.reset();
    Ablock::zhepanl.reset();
    GameControl::Instance.reset();
    GameControl::chouflag = false;
    GameControl::jiepage = false;
    Guanbtn::Gnum = 0;
    Pagebtn::pnum = 0;
    Pagebtn::level = 0;
    ReadPuzzle_Rid::levelword.clear();
    ReadPuzzle_Rid::themes.clear();
    ReadPuzzle_Rid::pailie.clear();
    ReadPuzzle_Rid::choudic.clear();
    ReadPuzzle_Rid::word.clear();
    ReadPuzzle_Rid::linec.clear();
    ReadPuzzle_Rid::isindia = false;
    // Goes down together with the containers above: left true, it would mark the emptied level
    // data as already loaded.
    ReadPuzzle_Rid::isInited = false;
    // Starts at -1, unlike the counters above, which start at 0.
    ValueObj::cnum = -1;
    ValueObj::cleng = 0;
}

}  // namespace riddle

#include "connect/reset_statics.h"

#include "connect/read_puzzle_con.h"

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
    ReadPuzzle_Con::isInited = false;
}

}  // namespace connect

#include "search/reset_statics.h"

#include "search/char_view.h"
#include "search/game_generator.h"
#include "search/line_board.h"
#include "search/random_util.h"
#include "search/serch_data.h"
#include "search/ui_game.h"
#include "search/ui_main.h"

namespace search {

void resetStatics() {
    UIGame::Instance = {};
    UIGame::Adt = 0;
    CharView::Gamp = nullptr;
    CharView::downf = false;
    CharView::size = 1000.f / 11;
    LineBoard::charSize = 1000.f / 11;
    LineBoard::lineWidth = 60;
    GameGenerator::NUM = 11;
    GameGenerator::NEED_TO_FOUND = 8;
    GameGenerator::store = CharacterStore::English;
    GameGenerator::size = static_cast<int>(CharacterStore::English.size());
    SerchData::GroupIndex = 0;
    SerchData::ChildIndex = 0;
    SerchData::GameTime = 0;
    SerchData::BestTime = 0;
    SerchData::Gameback = false;
    UIMain::Instance = {};
    // The offset source keeps its state, as the clock-seeded source of a new process would differ
    // anyway; a test that needs fixed numbers calls RandomUtil::Reset.
    RandomUtil::seed = 0;
    RandomUtil::sStartTemp = 0;
    RandomUtil::sXTemp = 0;
    RandomUtil::sYTemp = 0;
    RandomUtil::sTemp = 0;
}

}  // namespace search

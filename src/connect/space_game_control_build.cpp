// [SECTION] level build, layout and progress of the Connect level screen: the answers sorted and
// laid out as tiles, the wheel flown in, the progress inside the level restored and saved, the
// win handed to the level-complete dialog, and the screen cleared for the next level.

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/grid_layout.h"
#include "connect/hint_button.h"
#include "connect/key_btn.h"
#include "connect/progress_record.h"
#include "connect/read_puzzle_con.h"
#include "connect/space_game_control.h"
#include "connect/valuebtn.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/util/text_split.h"
#include "services/scjinbi.h"

namespace {

constexpr float kWheelStartY = -1460;
constexpr float kWheelFlight = 0.8f;

std::string letterAt(const std::u32string& word, std::size_t i) {
    return i < word.size() ? engine::culture::toUtf8(std::u32string(1, word[i])) : std::string();
}

// Sorts a coin balance into a band for the play event. The upper bounds are inclusive: 120 gives
// "-120", 121 gives "-500" and 1001 gives "-1000b".
std::string coinBand(int coins) {
    if (coins <= 120) return "-120";
    if (coins <= 500) return "-500";
    if (coins <= 1000) return "-1000";
    return "-1000b";
}

}  // namespace

// Builds the level in a fixed order: read the puzzle, derive the answers, make the tiles, then lay
// out, restore and mark them. Row i of valuearr holds the tiles of vstr[i]. layoutGrid blanks the
// tiles, so it must run before initvf puts the saved letters back.
void space_GameControl::initGame() {
    FtimeN = Movetime = world().clock().nowLocal();
    tliuflag = true;
    sucflag = false;
    hintBtnshake::clear();
    const int guan = ShareClass::guan;
    if (engine::Text* t = title.get())
        t->setText(connect::text("Level", "Level ") + std::to_string(guan + 1));
    // Every hundredth level opens a new key: guan 200 gives "part2". Levels in between keep
    // writing under the key already set.
    if (guan > 0 && guan % 100 == 0) {
        flurrDic.clear();
        flurrkey = "part" + std::to_string(guan / 100);
    }
    flurrDic[flurrkey] = std::to_string(guan);
    logEvent("[Space_Game]Play");
    logEvent("[Space_Guan]jinbi", flurrkey, flurrDic[flurrkey] + coinBand(scjinbi::jinbinum));
    hintPosition = {0, 0};

    ReadPuzzle_Con::readGuan(guan);
    if (Epanl* panel = ep.get()) panel->init();

    const std::vector<std::string> fields = ReadPuzzle_Con::splitFields(ReadPuzzle_Con::puzzleW);
    if (fields.size() < 2) {
        engine::log::error("Connect level " + std::to_string(guan) + " has no answers: \"" +
                           ReadPuzzle_Con::puzzleW + "\"");
        return;
    }
    // A doubled or trailing semicolon can leave empty pieces, which would become answers without
    // tiles that no traced word could match, so they are erased.
    vstr = frame::split(fields[1], ';');
    std::erase(vstr, std::string());
    // Sorting must come before the tiles are made: the index of an answer ties vstr, valuearr,
    // revealed_ and spWnum together, and hintbtn takes the last answer as the longest.
    connect::sortAnswers(vstr);
    // Each distinct length is kept once, in code points rather than bytes, as panduan measures the
    // traced word the same way and rejects any other length at once.
    wordLength.clear();
    for (const std::string& answer : vstr) {
        const int length = static_cast<int>(engine::culture::toCodePoints(answer).size());
        if (std::find(wordLength.begin(), wordLength.end(), length) == wordLength.end())
            wordLength.push_back(length);
    }
    valuearr.assign(vstr.size(), {});
    revealed_.assign(vstr.size(), {});
    valueKeyarry* pools = vkarry.get();
    for (std::size_t i = 0; i < vstr.size(); ++i)
        for (std::size_t j = 0; j < engine::culture::toCodePoints(vstr[i]).size(); ++j)
            valuearr[i].emplace_back(pools ? pools->Getvbtn() : nullptr);
    // From here jiluJINdu may write; while built is false it returns without touching the stored
    // progress.
    built = true;

    layoutGrid();
    buildWheel();
    initvf();
    initSpecal();
    hintScal::size = Vsize;
    Finish::isWaitForAnim = false;
}

void space_GameControl::layoutGrid() {
    const connect::GridLayout layout = connect::layoutGrid(vstr, KPANX, KPANY);
    Vsize = layout.tileSize;
    for (std::size_t i = 0; i < valuearr.size(); ++i)
        for (std::size_t j = 0; j < valuearr[i].size(); ++j)
            if (Valuebtn* tile = valuearr[i][j].get()) {
                tile->setSize(Vsize);
                tile->setPosition(layout.tiles[i][j]);
                tile->setValue("", 0);
            }
}

void space_GameControl::buildWheel() {
    valueKeyarry* pools = vkarry.get();
    engine::Object* panel = pools ? pools->keyPanl.get() : nullptr;
    if (!panel) return;
    engine::Tweens& tweens = connect::tweens();
    // The resting position is read once the old tweens are stopped and before the panel is moved
    // to kWheelStartY; read any later, the flight would end at its own start.
    tweens.kill(panel, true);
    const engine::Vec3 rest = panel->localPosition();
    panel->setLocalPosition({rest.x, kWheelStartY, rest.z});
    const std::u32string letters =
        engine::culture::toCodePoints(ReadPuzzle_Con::splitFields(ReadPuzzle_Con::puzzleW)[0]);
    // The flight can outlast the screen or the level, so the callback keeps a handle and the level
    // number and checks both on landing.
    engine::Handle<space_GameControl> self(this);
    const int level = ShareClass::guan;
    engine::tweenLocalMoveY(tweens, *panel, rest.y, kWheelFlight)
        .setEase(engine::Ease::OutBack)
        .setTarget(panel)
        .setLink(object())
        .onComplete([self, letters, level] {
            space_GameControl* game = self.get();
            // A wheel that lands after the level changed has nothing to place.
            if (!game || ShareClass::guan != level || !game->keylist.empty()) return;
            valueKeyarry* keys = game->vkarry.get();
            if (!keys) return;
            game->kPos.InitPosition(static_cast<int>(letters.size()), game->wheelRadius,
                                    game->world().random());
            for (std::size_t i = 0; i < letters.size(); ++i) {
                keyBtn* key = keys->Getkbtn();
                if (!key) continue;
                key->rectposition(game->kPos.position[i]);
                key->tvalue(letterAt(letters, i));
                key->gaibianzt(0);
                game->keylist.emplace_back(key);
            }
        });
}

// Restores found answers and hinted letters. A record that fails to parse or does not fit the
// answers in vstr is dropped along with the EWKEY entry, and the level starts empty.
void space_GameControl::initvf() {
    vfnum = 0;
    engine::Preferences& prefs = connect::prefs();
    const std::string key = ShareClass::FinishWord();
    std::optional<connect::ProgressRecord> record;
    if (prefs.hasKey(key)) {
        record = connect::parseProgress(prefs.getString(key));
        if (!record || !connect::belongsTo(*record, vstr)) {
            engine::log::warning(
                "Connect level " + std::to_string(ShareClass::guan) +
                ": the saved progress belongs to no level like it; starting empty");
            prefs.deleteKey(key);
            prefs.deleteKey(ShareClass::EWKEY());
            record.reset();
        }
    }
    // The record counts only if the stored current level is this one. Otherwise vstrF is left as
    // it is, so sucClear has to have emptied it between levels.
    if (record && prefs.getInt(ShareClass::NOWL(), 0) == ShareClass::guan) {
        vstrF = record->found;
        for (std::size_t i = 0; i < vstr.size(); ++i) {
            const std::u32string answer = engine::culture::toCodePoints(vstr[i]);
            if (std::find(vstrF.begin(), vstrF.end(), vstr[i]) != vstrF.end()) {
                // Tile state 2 marks a letter of a found answer, 1 a hinted letter and 0 an empty
                // tile.
                for (std::size_t j = 0; j < valuearr[i].size(); ++j)
                    if (Valuebtn* tile = valuearr[i][j].get())
                        tile->setValue(letterAt(answer, j), 2);
            } else if (i < record->revealed.size() && !record->revealed[i].empty()) {
                const std::u32string field = engine::culture::toCodePoints(record->revealed[i]);
                for (std::size_t c = 0; c < field.size() && c < valuearr[i].size(); ++c)
                    if (Valuebtn* tile = valuearr[i][c].get())
                        tile->setValue(letterAt(field, c), 1);
            }
        }
    }
    // fill raises this count once per finished answer and compares it with answerCount(); with 3
    // of 5 answers restored, two more fills bring the win.
    vfnum = static_cast<int>(vstrF.size());
}

// Builds the record from the tiles. Answers keep their index: a found one gets an empty field, an
// open one its revealed letters, so "CAT" with the first two revealed gives "CA".
std::string space_GameControl::progressRecord() {
    connect::ProgressRecord record;
    record.found = vstrF;
    revealed_.resize(vstr.size());
    for (std::size_t i = 0; i < vstr.size(); ++i) {
        std::string field;
        if (std::find(vstrF.begin(), vstrF.end(), vstr[i]) == vstrF.end()) {
            const bool alive = std::all_of(valuearr[i].begin(), valuearr[i].end(),
                                           [](const engine::Handle<Valuebtn>& t) { return t; });
            // When the screen goes, its tiles may go first: the letters they showed are kept.
            if (!alive) {
                record.revealed.push_back(revealed_[i]);
                continue;
            }
            const std::u32string answer = engine::culture::toCodePoints(vstr[i]);
            std::size_t first = valuearr[i].size();
            for (std::size_t j = 0; j < valuearr[i].size(); ++j)
                if (valuearr[i][j]->Vtype != 0) {
                    first = j;
                    break;
                }
            // Vtype decides, not the text on the tile, so a hint whose letter is still about to
            // appear is already recorded.
            for (std::size_t j = first; j < valuearr[i].size() && valuearr[i][j]->Vtype != 0; ++j)
                field += letterAt(answer, j);
        }
        revealed_[i] = field;
        record.revealed.push_back(field);
    }
    return connect::formatProgress(record);
}

// Stores either the win or the state within the level. After a win the next level number is
// written, capped at kLastStoredLevel, and the record is deleted so that it cannot be restored.
void space_GameControl::jiluJINdu() {
    if (!built) return;
    engine::Preferences& prefs = connect::prefs();
    if (sucflag) {
        prefs.setInt(ShareClass::NOWL(), std::min(ShareClass::guan + 1, kLastStoredLevel));
        prefs.deleteKey(ShareClass::FinishWord());
    } else {
        prefs.setString(ShareClass::FinishWord(), progressRecord());
        prefs.setInt(ShareClass::NOWL(), ShareClass::guan);
    }
}

void space_GameControl::success() {
    logEvent("[Space_Game]Win");
    engine::Preferences& prefs = connect::prefs();
    prefs.deleteKey(ShareClass::FinishWord());
    // guan counts from zero, so the mark is first set on the level titled 5, and once present it
    // is not written again.
    if (!prefs.hasKey(kPlayedKey) && ShareClass::guan > 3)
        prefs.setString(kPlayedKey, "hasPlayedConnect");
    reportStay();
    DialogManager::Show("Connect/Finish_Con");
}

// Pool objects are handed back before the handle lists are emptied, as the lists are how they are
// found. An empty keylist is also what lets the next wheel place its keys.
void space_GameControl::sucClear() {
    if (Epanl* panel = ep.get()) panel->clear();
    vstrF.clear();
    valueKeyarry* pools = vkarry.get();
    for (const auto& handle : keylist)
        if (keyBtn* key = handle.get(); key && pools) pools->clearK(*key);
    keylist.clear();
    for (auto& row : valuearr)
        for (const auto& handle : row)
            if (Valuebtn* tile = handle.get(); tile && pools) pools->clearV(*tile);
    valuearr.clear();
}

void space_GameControl::shuffle() {
    connect::playSound(frame::kClickSound);
    kPos.suiji(world().random());
    for (std::size_t i = 0; i < keylist.size() && i < kPos.position.size(); ++i)
        if (keyBtn* key = keylist[i].get()) key->rectposition(kPos.position[i]);
}

#include "search/serch_data.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/state/keepsake_plus.h"
#include "search/common_util.h"

namespace {

constexpr const char* kTotalWinCountKey = "total_win_count";

engine::Preferences* prefs() {
    engine::Engine* e = engine::Engine::current();
    if (!e) engine::log::error("SerchData: no running engine, the Search win count is not stored");
    return e ? &e->prefs() : nullptr;
}

}  // namespace

// Read through to the store rather than cached: the count belongs to the running engine's store,
// and a restart on the same data folder must see what the last run wrote.
int SerchData::TotalWinCount() {
    engine::Preferences* p = prefs();
    return p ? p->getInt(kTotalWinCountKey, 0) : 0;
}

void SerchData::AddWinCount() {
    if (engine::Preferences* p = prefs()) p->setInt(kTotalWinCountKey, TotalWinCount() + 1);
}

void SerchData::Lanuch() {
    if (!prefs()) return;
    KeepsakePlus::SetTimeSeconds("lanuch_time", CommonUtil::CurrentTimeSeconds());
}

/*
 * Keeps the Cross coin balance in a static cache and writes each change through to the player
 * state. awake loads the cache and publishes the counter in single; addcoin then works from the
 * cache, so a balance changed elsewhere needs UpdateCoins before the next addcoin, or it is
 * overwritten.
 */
#include "services/vx_coin_recorder.h"

#include <algorithm>

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_sound_manager.h"

namespace {

constexpr int kCoinSound = 2;

void playCoinSound() {
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get()) sound->playsound(kCoinSound);
}

}  // namespace

void vx_CoinRecorder::awake() {
    single = this;
    UpdateCoins();
}

void vx_CoinRecorder::onEnable() {
    single = this;
    jinbitext = std::to_string(jinbinum);
}

void vx_CoinRecorder::onDestroy() {
    // A counter that has already been replaced leaves the newer one registered.
    if (single.get() == this) single = nullptr;
}

void vx_CoinRecorder::UpdateCoins() {
    jinbinum = Model::vx_GameDataManager::Instance()->GetCoins();
    jinbitext = std::to_string(jinbinum);
}

void vx_CoinRecorder::addcoin(int n, bool sound) {
    auto* data = Model::vx_GameDataManager::Instance();
    jinbinum += n;
    // Clamped before storing: spending 50 from a balance of 30 stores 0.
    if (jinbinum < 0) jinbinum = 0;
    jinbitext = std::to_string(jinbinum);
    data->SetCoins(jinbinum);
    // The result counts, not the direction: 130 less 20 gives 110 and is counted, and so is a
    // credit that goes from 20 to 70.
    if (jinbinum < kLowBalance) data->SetNoHintCount(data->GetNoHintCount() + 1);
    if (n > 0 && sound) playCoinSound();
}

void vx_CoinRecorder::addcoin(int num, engine::Object* from, float delay, bool sound) {
    // Without a source object the zero position stands in.
    addcoin(num, from ? from->position() : engine::Vec3{}, delay, sound);
}

void vx_CoinRecorder::addcoin(int num, engine::Vec3 /*from*/, float /*delay*/, bool /*sound*/) {
    // The coins' flight is drawn by the counter's scene; the balance does not wait for it. Like
    // every balance it never goes below 0.
    jinbinum = std::max(0, jinbinum + num);
    Model::vx_GameDataManager::Instance()->SetCoins(jinbinum);
}

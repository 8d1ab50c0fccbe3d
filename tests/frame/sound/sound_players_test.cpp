// The three sound players: the "Sound" switch, the first player serving the whole run, clips by
// number, and the shared rate and mail actions that click.

#include <gtest/gtest.h>

#include "cross/model/vx_sound_manager.h"
#include "engine/render/audio.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/sound/vx_play_sound.h"
#include "frame_state_reset.h"

namespace {

using engine::LogLevel;

enginetest::HarnessOptions generatedResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

// The three kinds give the typed tests one way to reach players that share no interface here: the
// type, its static instance, the number of clips and how a missing "Sound" value is read. To test
// another player, add such a struct and list it in Kinds.
struct PlaySoundKind {
    using Player = PlaySound;
    static engine::Handle<PlaySound>& instance() { return PlaySound::Psound; }
    static constexpr std::size_t kClips = 5;
    static constexpr bool kAbsentKeyIsOn = false;
};
struct VxPlaySoundKind {
    using Player = vx_PlaySound;
    static engine::Handle<vx_PlaySound>& instance() { return vx_PlaySound::Psound; }
    // One clip fewer than the other two kinds, so the expected list in the clip test stops before
    // "Sound/word".
    static constexpr std::size_t kClips = 4;
    static constexpr bool kAbsentKeyIsOn = false;
};
struct VxSoundManagerKind {
    using Player = vx_SoundManager;
    static engine::Handle<vx_SoundManager>& instance() { return vx_SoundManager::Instance; }
    static constexpr std::size_t kClips = 5;
    // The one kind that plays when nothing has been stored; the other two stay silent until
    // "Sound" is 1.
    static constexpr bool kAbsentKeyIsOn = true;
};

template <typename Kind>
class SoundPlayers : public ::testing::Test {
protected:
    using Player = typename Kind::Player;

    // A scene holding one player object at its root, its clips set as a scene sets them.
    void registerSceneWithPlayer(const std::string& scene, const std::string& object) {
        // The name is captured by value because the function runs later, when the scene is loaded,
        // after the parameter has gone.
        h.world().registerScene(scene, [object](engine::World& w) {
            w.createObject(object)->addComponent<Player>()->soundtype =
                frame::standardSoundClips(Kind::kClips);
        });
    }
    // Returns the player that registered itself as the shared instance, not the component just
    // created. The result can be null, so the tests assert it before use.
    Player* loadPlayerScene() {
        registerSceneWithPlayer("Splash", "Sound");
        h.world().loadScene("Splash");
        h.step(0.1);
        return Kind::instance().get();
    }
    std::vector<std::string> played() const {
        std::vector<std::string> paths;
        for (const engine::PlayedClip& clip : audio.journal()) paths.push_back(clip.path);
        return paths;
    }

    // The order matters: audio is built from the harness's engine, so it must come after h and is
    // destroyed before it.
    FrameStateGuard guard;
    enginetest::Harness h{generatedResources()};
    engine::Audio audio{h.engine(), {true}};
};

using Kinds = ::testing::Types<PlaySoundKind, VxPlaySoundKind, VxSoundManagerKind>;
TYPED_TEST_SUITE(SoundPlayers, Kinds);

TYPED_TEST(SoundPlayers, TheSoundSwitchIsReadAtEveryPlay) {
    auto* player = this->loadPlayerScene();
    ASSERT_NE(player, nullptr);
    // Must come before the first setInt, since it tests the case of an absent value.
    player->playsound(frame::kClickSound);  // no "Sound" stored yet
    EXPECT_EQ(this->audio.journal().size(), TypeParam::kAbsentKeyIsOn ? 1u : 0u);

    this->audio.clearJournal();
    struct Step {
        int stored;
        bool plays;
    } steps[] = {{0, false}, {1, true}, {0, false}, {2, false}, {1, true}};
    // The value changes between plays while the player stays the same, so a switch read once at
    // start would fail. The step with 2 shows that exactly 1 means on, not just any value other
    // than zero.
    for (const Step& s : steps) {
        this->h.engine().prefs().setInt("Sound", s.stored);
        player->playsound(frame::kCoinSound);
        EXPECT_EQ(this->audio.journal().size(), s.plays ? 1u : 0u) << "Sound = " << s.stored;
        // Emptied after each step, so the count is always 0 or 1 for that step alone.
        this->audio.clearJournal();
    }
}

TYPED_TEST(SoundPlayers, ClipsPlayByNumberAndOverlap) {
    this->h.engine().prefs().setInt("Sound", 1);
    auto* player = this->loadPlayerScene();
    ASSERT_NE(player, nullptr);
    // No time passes between the calls, so each clip is still playing when the next starts;
    // playingCount then shows that none cut off another.
    for (int n = 0; n < static_cast<int>(TypeParam::kClips); ++n) player->playsound(n);
    const std::vector<std::string> all{"Sound/button", "Sound/letter", "Sound/coins", "Sound/win",
                                       "Sound/word"};
    EXPECT_EQ(this->played(),
              std::vector<std::string>(all.begin(), all.begin() + TypeParam::kClips));
    for (const engine::PlayedClip& clip : this->audio.journal()) EXPECT_TRUE(clip.started);
    EXPECT_EQ(this->audio.playingCount(), static_cast<int>(TypeParam::kClips));
}

TYPED_TEST(SoundPlayers, ANumberWithoutAClipIsLoggedAndPlaysNothing) {
    this->h.engine().prefs().setInt("Sound", 1);
    auto* player = this->loadPlayerScene();
    ASSERT_NE(player, nullptr);
    // 7 is past the end of the clip list and -1 is before its start.
    player->playsound(7);
    player->playsound(-1);
    // Here number 0 is within the list but its name is empty, so a check of the range alone is not
    // enough.
    player->soundtype = std::vector<std::string>(4);  // the slots of a player nobody filled
    player->playsound(0);
    EXPECT_TRUE(this->audio.journal().empty());
    const std::string name(TypeParam::Player::kTypeName);
    for (const char* n : {"7", "-1", "0"})
        EXPECT_TRUE(this->h.log().contains(LogLevel::Error, name + ": no clip for sound " + n))
            << n;
}

TYPED_TEST(SoundPlayers, TheFirstPlayerServesTheRunAndLaterCopiesRemoveThemselves) {
    this->h.engine().prefs().setInt("Sound", 1);
    auto* first = this->loadPlayerScene();
    ASSERT_NE(first, nullptr);
    // The copy gets a different object name, so the searches below can tell which of the two is
    // left.
    this->registerSceneWithPlayer("Home_Con_1", "Sound copy");
    this->h.world().loadScene("Home_Con_1");
    this->h.step(0.1);

    EXPECT_EQ(this->h.world().sceneName(), "Home_Con_1");
    EXPECT_EQ(TypeParam::instance().get(), first);
    // The first player's object has to survive the change of scene, because the shared instance
    // still points to its component.
    EXPECT_NE(this->h.find("Sound"), nullptr);
    EXPECT_EQ(this->h.find("Sound copy"), nullptr);
    EXPECT_EQ(this->h.world().template findObjectsOfType<typename TypeParam::Player>().size(), 1u);
    // Shows that the surviving player still works after the change, not merely that it exists.
    first->playsound(frame::kWinSound);
    EXPECT_EQ(this->played(), std::vector<std::string>{"Sound/win"});
}

class SharedActions : public ::testing::Test {
protected:
    // Creates one player with the standard clips, named after its type. The frame at the end lets
    // it start up before a shared action looks for it.
    template <typename Player>
    void placePlayer() {
        h.world()
            .createObject(std::string(Player::kTypeName))
            ->template addComponent<Player>()
            ->soundtype = frame::standardSoundClips();
        h.frame();
    }

    FrameStateGuard guard;
    enginetest::Harness h{generatedResources()};
    engine::Audio audio{h.engine(), {true}};
};

TEST_F(SharedActions, RateAndMailClickOnTheSharedPlayerOnceOneExists) {
    h.engine().prefs().setInt("Sound", 1);
    ShareClass::rate();  // no player yet: no click, the rest still happens
    EXPECT_TRUE(ShareClass::isSuccessAd);
    EXPECT_TRUE(audio.journal().empty());

    placePlayer<PlaySound>();
    ShareClass::rate();
    ShareClass::Email();
    // The call made before the player existed left nothing behind, so the two entries belong to
    // the second rate and to Email.
    ASSERT_EQ(audio.journal().size(), 2u);
    EXPECT_EQ(audio.journal()[0].path, "Sound/button");
    EXPECT_EQ(audio.journal()[1].path, "Sound/button");
}

TEST_F(SharedActions, CrossRateClicksOnTheCrossPlayer) {
    // With no Cross player placed yet, this call must be silent and must not fail.
    vx_ShareClass::vx_rate();
    EXPECT_TRUE(audio.journal().empty());
    placePlayer<vx_SoundManager>();
    vx_ShareClass::vx_rate();  // no "Sound" stored: the Cross switch reads it as on
    ASSERT_EQ(audio.journal().size(), 1u);
    EXPECT_EQ(audio.journal()[0].path, "Sound/button");
    // The action also has to leave its mark in the preferences, independent of the sound.
    EXPECT_EQ(h.engine().prefs().getInt("rted"), 1);
}

}  // namespace

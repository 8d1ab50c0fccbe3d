/*
 * Plays clips through Audio on dummy drivers and checks what it counts, journals and logs. The
 * fixture writes a good tone and an undecodable file into a temporary folder, then starts a
 * harness on that folder, so clips resolve by paths such as "Sound/click" without an extension.
 * Tests create their own Audio on the harness's engine, and it is gone before TearDown destroys
 * the harness. Sounds are started without stepping frames in between, which makes the playing
 * counts exact.
 */
#include "engine/render/audio.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "screen_shots.h"

namespace engine {
namespace {

// A mono 16-bit PCM WAV of a tone.
void writeTone(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian: 22050 is 0x5622 and goes out as 22 56 00 00, whatever the
    // byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Copies exactly four characters and no terminator, so the tag must have at least four; "fmt "
    // needs its trailing space.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per
    // sample. One second gives 36 + 44100 = 44136.
    u32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is uncompressed PCM; the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: the rate times one channel of 2 bytes. The block size of 2 and the 16 bits
    // per sample that follow must agree with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(samples * 2);
    // A step of 0.1 radian per sample at 22050 Hz gives a tone of about 351 Hz. The peak of 8000
    // fits in 16 signed bits, and the cast to unsigned keeps the bit pattern.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps bytes equal to a newline from being expanded on some platforms.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

class AudioTest : public ::testing::Test {
protected:
    // Runs once, before the first harness of the suite is created.
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        root_ = enginetest::makeTempDir("wordgames-audio");
        writeTone(root_ / "Sound" / "click.wav", 1.0);
        std::filesystem::create_directories(root_ / "Sound");
        // This file exists but has no valid header, which separates a decoding failure from a
        // missing clip.
        std::ofstream(root_ / "Sound" / "broken.wav") << "not a sound";
        harness_ = std::make_unique<enginetest::Harness>(enginetest::HarnessOptions{root_});
    }
    void TearDown() override {
        // The engine goes first, so it no longer uses the folder when that is deleted.
        harness_.reset();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
    std::unique_ptr<enginetest::Harness> harness_;
};

TEST_F(AudioTest, TheCurrentAudioIsAlwaysALiveOne) {
    auto first = std::make_unique<Audio>(harness_->engine(), AudioOptions{true});
    auto second = std::make_unique<Audio>(harness_->engine(), AudioOptions{true});
    // Destroying the older object must not clear the pointer to the newer one.
    first.reset();
    EXPECT_EQ(Audio::current(), second.get());
    second.reset();
    EXPECT_EQ(Audio::current(), nullptr);
}

TEST_F(AudioTest, ClipsOverlapAndAreJournaled) {
    Audio audio(harness_->engine(), {true});
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(Audio::current(), &audio);
    // Moves engine time to 0.5 seconds, the time the first journal entry must carry.
    harness_->step(0.5);
    EXPECT_TRUE(audio.play("Sound/click", 0.5f));
    // The one-second tone from the first call is still playing, so this must add a second voice
    // and not restart it.
    EXPECT_TRUE(audio.play("Sound/click"));
    EXPECT_EQ(audio.playingCount(), 2);
    ASSERT_EQ(audio.journal().size(), 2u);
    EXPECT_EQ(audio.journal()[0].path, "Sound/click");
    EXPECT_NEAR(audio.journal()[0].time, 0.5, 1e-3);
    EXPECT_FLOAT_EQ(audio.journal()[0].volume, 0.5f);
    EXPECT_TRUE(audio.journal()[1].started);
    audio.stopAll();
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioTest, ManyAtOnceAreNotDropped) {
    Audio audio(harness_->engine(), {true});
    for (int i = 0; i < 40; ++i) audio.play("Sound/click");
    EXPECT_EQ(audio.playingCount(), 40);
}

TEST_F(AudioTest, MissingAndBrokenClipsAreLoggedAndRecorded) {
    Audio audio(harness_->engine(), {true});
    EXPECT_FALSE(audio.play("Sound/none"));
    EXPECT_TRUE(harness_->log().contains(LogLevel::Error, "the sound 'Sound/none' does not exist"));
    EXPECT_FALSE(audio.play("Sound/broken"));
    EXPECT_TRUE(harness_->log().contains(LogLevel::Error, "cannot decode the sound"));
    // Failed plays are journaled as well, with started set to false, so the journal lists requests
    // and not just audible sounds.
    ASSERT_EQ(audio.journal().size(), 2u);
    EXPECT_FALSE(audio.journal()[0].started);
    EXPECT_FALSE(audio.journal()[1].started);
}

}  // namespace
}  // namespace engine

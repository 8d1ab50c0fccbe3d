/*
 * Checks the Android side of the test device: answers from its profile, bounded waits on the UI
 * thread, file sharing, the external files folder, screen capture and the ask-a-friend picture.
 * Most tests set up a profile, make a call and then look at the returned value, the journal or the
 * log. Calls that send the app away take effect only when the harness steps, so focus changes are
 * read after a step. The external folder matters to several tests because shared files and
 * pictures are placed there.
 */
#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "engine/assets/files.h"
#include "engine/io/json.h"

namespace {

using devicetest::DeviceFixture;

engine::Settings profileSettings() {
    auto settings = engine::Settings::fromJson(*engine::json::parse(R"({
        "device": {"packageName": "com.brisk.vellum.glimmerash", "country": "de",
                   "simRegion": "DE", "systemLanguage": "German",
                   "installedPackages": ["com.android.vending"],
                   "externalFilesFolder": "external",
                   "sharedPreferences": {"award_point_table": {"ap": 37, "purchaseHint": true}}}
    })"));
    // A broken profile is reported here with the parser's own description before the value is
    // used.
    EXPECT_TRUE(settings) << settings.error.describe();
    return *settings;
}

TEST(DeviceAndroid, AnswersComeFromTheDeviceProfile) {
    DeviceFixture f(profileSettings());
    auto& android = f.device->android();
    EXPECT_EQ(android.packageName(), "com.brisk.vellum.glimmerash");
    EXPECT_EQ(android.networkCountryIso(), "de");
    EXPECT_EQ(f.device->system().systemLanguage(), "German");
    EXPECT_EQ(f.device->system().simRegion(), "DE");
    EXPECT_TRUE(android.isPackageInstalled("com.android.vending"));
    EXPECT_FALSE(android.isPackageInstalled("com.other.game"));

    engine::SharedPreferences old = android.sharedPreferences("award_point_table");
    EXPECT_EQ(old.getInt("ap", 0), 37);
    EXPECT_TRUE(old.getBoolean("purchaseHint", false));
    // A key that is not stored gives the default, as does a whole preferences file that does not
    // exist, checked below.
    EXPECT_FALSE(old.getBoolean("adblk2", false));
    EXPECT_EQ(old.getInt("purchaseHint", 5), 5) << "a key of another type reads as the default";
    EXPECT_EQ(android.sharedPreferences("missing").getInt("ap", 0), 0);

    // A phone without a SIM reports an empty country.
    android.profile().country.clear();
    EXPECT_EQ(android.networkCountryIso(), "");
    EXPECT_EQ(f.journal().flow("android").at(1), "getNetworkCountryIso");
}

TEST(DeviceAndroid, UiThreadWaitsAreBounded) {
    DeviceFixture f;
    auto& android = f.device->android();
    auto onUi = engine::callOnUiThread<std::string>(
        android, [] { return engine::deviceThreadName(); }, std::chrono::seconds(2));
    EXPECT_EQ(onUi, "ui");

    // Declared outside the call because the work may run after the wait has given up and still
    // writes to it.
    std::atomic<bool> ran{false};
    // With the UI thread held, the queued work cannot start, so the 50 ms wait is sure to run out.
    android.uiThread().hold(true);
    auto stalled = engine::callOnUiThread<bool>(
        android, [&] { return ran = true; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(stalled);
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Warning, "did not answer within 50 ms"));
    // The hold has to end before the flush, since the queued work cannot run while it lasts.
    android.uiThread().hold(false);
    android.uiThread().flush();
    EXPECT_TRUE(ran) << "the work still runs once the UI thread gets to it";
}

TEST(DeviceAndroid, SharingAFileGoesOutAndBack) {
    DeviceFixture f(profileSettings());
    auto& android = f.device->android();
    const auto folder = android.externalFilesDir();
    ASSERT_TRUE(folder);
    const auto file = *folder / "shot.jpg";
    ASSERT_TRUE(engine::writeFileAtomic(file, std::string_view("jpeg")));
    // The provider replaces the real folder with a fixed name: external/shot.jpg in the data
    // folder becomes external_files/shot.jpg, and the real path does not show.
    EXPECT_EQ(android.uriForFile("com.kx.fileprovider", file),
              "content://com.kx.fileprovider/external_files/shot.jpg");
    // Files outside the external folder cannot be shared, even when they lie in the data folder.
    // An authority other than the known one is refused as well.
    EXPECT_THROW(android.uriForFile("com.kx.fileprovider", f.harness.dataDir() / "prefs.db"),
                 std::runtime_error);
    EXPECT_THROW(android.uriForFile("com.other", file), std::runtime_error);

    engine::Intent share;
    share.action = engine::Intent::kActionSend;
    share.type = "image/*";
    share.extras[engine::Intent::kExtraStream] = android.uriForFile("com.kx.fileprovider", file);
    android.startActivity(share);
    f.harness.step(0.1);
    EXPECT_EQ(f.focusCalls, devicetest::kRoundTrip);
    ASSERT_EQ(android.startedIntents().size(), 1u);

    android.openUrl("market://details?id=com.brisk.vellum.glimmerash");
    android.openUrl("mailto:help@example.com?subject=Game%20Support");
    f.harness.step(0.1);
    EXPECT_EQ(f.focusCalls.size(), 8u) << "two links opened in one frame share one trip";
    // Each outgoing request is journaled as its own leave: one for the share and two for the
    // links. The focus calls show only two trips, 4 + 4 = 8.
    EXPECT_EQ(f.journal().count("app", "leave"), 3u);
}

TEST(DeviceAndroid, TheExternalFilesFolderStaysInsideTheDataFolder) {
    DeviceFixture f;
    auto& android = f.device->android();
    // Made absolute and free of dot segments so that the prefix comparison below works on plain
    // text.
    const std::filesystem::path data =
        std::filesystem::absolute(f.harness.dataDir()).lexically_normal();
    // The result is judged after the path is resolved: an absolute path within the data folder is
    // accepted, while "shots/../../outside" climbs out and is not. The data folder itself, ".", is
    // refused too, so the folder must lie strictly below it.
    const struct {
        std::string setting;
        bool inside;
    } cases[] = {
        {"external", true},    {"shots/today", true},          {(data / "abs").string(), true},
        {"../outside", false}, {"shots/../../outside", false}, {"/tmp", false},
        {".", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // Emptied for each case, so an error left by an earlier one cannot count for this one.
        f.harness.log().clear();
        android.profile().externalFilesFolder = c.setting;
        const auto folder = android.externalFilesDir();
        EXPECT_EQ(folder.has_value(), c.inside);
        if (folder) {
            // The added slash keeps a neighbouring folder whose name merely begins with the same
            // text from passing as inside.
            EXPECT_TRUE(folder->string().starts_with(data.string() + "/")) << folder->string();
        }
        EXPECT_EQ(
            f.harness.log().contains(engine::LogLevel::Error, "leads outside the data folder"),
            !c.inside);
    }
    // A refused setting must not leave a folder behind on disk either.
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "outside"));
}

TEST(DeviceAndroid, ScreenCaptureNeedsADrawnScreen) {
    DeviceFixture f;
    auto& android = f.device->android();
    const auto file = f.harness.dataDir() / "capture.jpg";
    EXPECT_FALSE(android.captureScreenToJpeg(file));
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Error, "no drawn screen"));

    android.setScreenReader([] {
        // A picture 8 wide and 4 high with three bytes per pixel, 96 bytes in all, each set to
        // 200.
        engine::ScreenPixels px{8, 4, std::vector<std::uint8_t>(8 * 4 * 3, 200)};
        return std::optional(px);
    });
    ASSERT_TRUE(android.captureScreenToJpeg(file));
    ASSERT_TRUE(android.captureScreenToJpeg(file)) << "an existing file is replaced";
    std::string jpeg = engine::readFile(file).value_or("");
    ASSERT_GE(jpeg.size(), 3u);
    // Every JPEG file begins with these three bytes, so this tells a real encoding from raw
    // pixels.
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
}

TEST(DeviceAndroid, AskFriendBuilderKeepsCellsAndSavesAPicture) {
    DeviceFixture f(profileSettings());
    auto builder = f.device->android().newAskFriendImageBuilder(0, 3, 2, 3);
    builder->setTableItem(0, 0, U'C');
    builder->setTableItemNotFound(1, 0);
    builder->setTableItemSpecial(2, 0);
    builder->setTableItemNotFound(0, 0);  // a crossing cell sent twice keeps the last call
    builder->setKeyChar(0, U'Ä');
    const std::string path = builder->saveAsExternalFiles("share_temp.jpg", "Title", "Play Now");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).filename(), "share_temp.jpg");
    EXPECT_EQ(std::filesystem::path(path).parent_path().filename(), "external");
    EXPECT_TRUE(std::filesystem::exists(path));

    // The cast to a reference throws if the builder has another type, which fails the test at this
    // line.
    const auto& picture = dynamic_cast<engine::AskFriendImageStandIn&>(*builder).picture();
    // The letter set first in this cell is gone, as the later call on the same cell replaced it.
    EXPECT_EQ(picture.cells.at({0, 0}).kind, engine::AskFriendPicture::CellKind::NotFound);
    EXPECT_EQ(picture.cells.at({2, 0}).kind, engine::AskFriendPicture::CellKind::Special);
    EXPECT_EQ(picture.keys.at(0), U'Ä');
    // Entries 1 to 4 are the four cell calls, the repeated one included: the journal keeps both
    // calls on a cell although the picture keeps only the last.
    EXPECT_EQ(f.journal().flow("askFriend", true).at(5), "setKeyChar 0,Ä");
}

}  // namespace

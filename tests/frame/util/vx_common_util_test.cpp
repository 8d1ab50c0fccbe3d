// The Cross family's Android calls, against the scripted Android runtime.

#include "frame/util/vx_common_util.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/assets/files.h"
#include "engine/device/device_services.h"
#include "frame/state/device_link.h"

using kxUtil::vx_CommonUtil;

namespace {

struct Phone {
    enginetest::AppHarness h{enginetest::fixtureResources()};

    engine::AndroidStandIn& android() { return h.device().android(); }
};

TEST(VxCommonUtilAndroidTest, PackageNameAndStorePage) {
    Phone p;
    p.android().profile().packageName = "com.kx.cross";
    EXPECT_EQ(vx_CommonUtil::GetPackageName(), "com.kx.cross");
    vx_CommonUtil::OpenAppInMarket("com.kx.other");
    ASSERT_EQ(p.android().openedUrls().size(), 1u);
    EXPECT_EQ(p.android().openedUrls()[0], "market://details?id=com.kx.other");
}

TEST(VxCommonUtilAndroidTest, NetworkCountryOrTheTextNull) {
    Phone p;
    struct Case {
        const char* reported;
        const char* answer;
    } cases[] = {{"us", "us"}, {"", "null"}, {"de", "de"}};
    for (const auto& c : cases) {
        p.h.log().clear();
        p.android().profile().country = c.reported;
        EXPECT_EQ(vx_CommonUtil::GetISOCountryCode(), c.answer);
        EXPECT_TRUE(p.h.log().contains(std::string("iso Code:") + c.reported));
    }
}

TEST(VxCommonUtilAndroidTest, OffAPhoneCallersStillGetTheirTexts) {
    enginetest::Harness h;  // no device services registered
    EXPECT_EQ(vx_CommonUtil::GetISOCountryCode(), "null");
    EXPECT_EQ(vx_CommonUtil::GetPackageName(), h.engine().settings().device.packageName);
    EXPECT_EQ(vx_CommonUtil::ScreenCapture("shot.jpg"), (h.dataDir() / "shot.jpg").string());
}

engine::ScreenPixels pixels(std::uint8_t value) {
    return {2, 2, std::vector<std::uint8_t>(12, value)};
}

TEST(VxCommonUtilAndroidTest, ScreenCaptureReplacesTheFileAndReturnsItsPath) {
    Phone p;
    std::uint8_t shade = 10;
    p.android().setScreenReader([&] { return std::optional(pixels(shade)); });

    // Without an external files folder the persistent data folder takes the picture.
    std::string inData = vx_CommonUtil::ScreenCapture("shot.jpg");
    EXPECT_EQ(inData, (p.h.dataDir() / "shot.jpg").string());
    EXPECT_TRUE(std::filesystem::exists(inData));

    p.android().profile().externalFilesFolder = "external";
    std::string first = vx_CommonUtil::ScreenCapture("shot.jpg");
    EXPECT_EQ(std::filesystem::path(first).parent_path(), *p.android().externalFilesDir());
    auto before = engine::readFile(first);
    shade = 240;
    EXPECT_EQ(vx_CommonUtil::ScreenCapture("shot.jpg"), first);
    EXPECT_NE(engine::readFile(first), before);

    p.h.log().clear();
    EXPECT_EQ(vx_CommonUtil::ScreenCapture("../outside.jpg"), "");
    EXPECT_TRUE(p.h.log().contains(engine::LogLevel::Error, "ScreenCapture: refused"));
}

TEST(VxCommonUtilAndroidTest, ShareIntents) {
    Phone p;
    p.android().profile().externalFilesFolder = "external";
    auto folder = *p.android().externalFilesDir();
    ASSERT_TRUE(engine::writeFileAtomic(folder / "pic.jpg", std::string("jpeg")));
    const std::string pic = (folder / "pic.jpg").string();

    vx_CommonUtil::ShareImage(pic, "Title", "Body");
    ASSERT_EQ(p.android().startedIntents().size(), 1u);
    const engine::Intent& share = p.android().startedIntents()[0];
    EXPECT_EQ(share.action, engine::Intent::kActionSend);
    EXPECT_EQ(share.type, "image/*");
    EXPECT_EQ(share.extras.at(engine::Intent::kExtraTitle), "Title");
    EXPECT_EQ(share.extras.at(engine::Intent::kExtraSubject), "Title");
    EXPECT_EQ(share.extras.at(engine::Intent::kExtraText), "Body");
    EXPECT_EQ(share.extras.at(engine::Intent::kExtraStream),
              "content://com.kx.fileprovider/external_files/pic.jpg");
    EXPECT_EQ(share.flags, engine::Intent::kFlagGrantReadUriPermission);
    EXPECT_TRUE(share.arrayExtras.empty());
    EXPECT_TRUE(p.h.log().contains("File exist : True"));
    EXPECT_TRUE(p.h.log().contains("File path : " + pic));
    EXPECT_TRUE(p.h.log().contains("7.0 url"));

    vx_CommonUtil::ShareImageByEmail(pic, {}, "T", "B");
    ASSERT_EQ(p.android().startedIntents().size(), 2u);
    EXPECT_EQ(p.android().startedIntents()[1].type, "message/rfc822");
    EXPECT_FALSE(p.android().startedIntents()[1].arrayExtras.contains(engine::Intent::kExtraEmail));

    vx_CommonUtil::ShareImageByEmail(pic, {"a@example.com"}, "T", "B");
    ASSERT_EQ(p.android().startedIntents().size(), 3u);
    EXPECT_EQ(p.android().startedIntents()[2].arrayExtras.at(engine::Intent::kExtraEmail),
              std::vector<std::string>{"a@example.com"});

    // A missing file shows nothing, after the two lines.
    p.h.log().clear();
    vx_CommonUtil::ShareImage((folder / "gone.jpg").string(), "T", "B");
    EXPECT_EQ(p.android().startedIntents().size(), 3u);
    EXPECT_TRUE(p.h.log().contains("File exist : False"));
    EXPECT_FALSE(p.h.log().contains("7.0 url"));
}

}  // namespace

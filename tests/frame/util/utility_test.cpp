// The small static helpers shared by the games: texts, preferences values, colours, delayed
// actions and the HTTP wait.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/version.h"
#include "engine/core/object.h"
#include "engine/device/device_services.h"
#include "frame/state/device_link.h"
#include "frame/state/keepsake_plus.h"
#include "frame/state/share_class.h"
#include "frame/util/color_util.h"
#include "frame/util/vx_common_util.h"
#include "frame/util/vx_crestlet_util.h"
#include "frame/util/vx_easy_crestlet.h"
#include "harness.h"
#include "test_server.h"

using kxUtil::vx_CommonUtil;

namespace {

TEST(VxCommonUtilTest, VersionTextsReadAsOneNumber) {
    struct Case {
        const char* version;
        int code;
    } cases[] = {{"1.2.3", 123}, {"1.10.2", 1102}, {"2.0", 20}, {"", 0}, {"4.24", 424}};
    for (const auto& c : cases)
        EXPECT_EQ(vx_CommonUtil::versionStingToVersionCode(c.version), c.code) << c.version;
    EXPECT_EQ(vx_CommonUtil::GetVersionCode(),
              vx_CommonUtil::versionStingToVersionCode(std::string(engine::appVersion())));
}

TEST(VxCommonUtilTest, SecondsAsHoursMinutesSeconds) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(vx_CommonUtil::ConvertToTimeStr(c.seconds), c.text);
}

TEST(VxCommonUtilTest, FlurryAndLogOnlyLogs) {
    engine::LogCapture log;
    vx_CommonUtil::FlurryAndLog(false, "quiet");
    vx_CommonUtil::FlurryAndLog(true, "level_start", "level", "3");
    EXPECT_TRUE(log.lines().empty());
    vx_CommonUtil::FlurryAndLog(true, "level_start");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[Flurry] level_start");
    EXPECT_EQ(vx_CommonUtil::getDictionary("mode", "1"),
              (std::map<std::string, std::string>{{"mode", "1"}}));
}

TEST(KeepsakePlusTest, BooleansAreOneOrZero) {
    enginetest::Harness h;
    auto& prefs = h.engine().prefs();
    EXPECT_FALSE(KeepsakePlus::GetBool("absent"));
    EXPECT_TRUE(KeepsakePlus::GetBool("absent", true));
    EXPECT_FALSE(KeepsakePlus::GetBool("absent", false));

    KeepsakePlus::SetBool("on", true);
    KeepsakePlus::SetBool("off", false);
    EXPECT_EQ(prefs.getInt("on"), 1);
    EXPECT_EQ(prefs.getInt("off", 7), 0);
    EXPECT_FALSE(KeepsakePlus::GetBool("off", true));
    prefs.setInt("two", 2);  // only exactly 1 reads as true
    EXPECT_FALSE(KeepsakePlus::GetBool("two"));
    EXPECT_FALSE(KeepsakePlus::GetBool("two", true));

    KeepsakePlus::SetTimeSeconds("t", 17672688001234);
    EXPECT_EQ(prefs.getString("t"), "17672688001234");
}

TEST(ColorUtilTest, HexTexts) {
    struct Case {
        const char* hex;
        engine::Color color;
    } cases[] = {
        {"#FF000080", {0, 0, 128 / 255.f, 1}},
        {"0x3366CC", {0x33 / 255.f, 0x66 / 255.f, 0xCC / 255.f, 1}},
        {"#80FF0000", {1, 0, 0, 128 / 255.f}},
        {"3366CC99FF", {0x33 / 255.f, 0x66 / 255.f, 0xCC / 255.f, 1}},  // extra digits ignored
    };
    for (const auto& c : cases) {
        engine::Color got = VXUtils::ColorUtil::hexToColor(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.hex;
    }
    for (const char* bad : {"#FFF", "", "0xZZ0000"})
        EXPECT_THROW(VXUtils::ColorUtil::hexToColor(bad), std::invalid_argument) << bad;
}

class Delayer : public vx_EasyCrestlet {
    ENGINE_COMPONENT("Delayer", "Delayer")
};

TEST(VxEasyCrestletTest, DelayInvokeWaitsGameTimeAndNeedsActiveAncestors) {
    enginetest::Harness h;
    auto* parent = h.world().createObject("Parent");
    auto* child = h.world().createObject("Child", parent);
    auto* d = child->addComponent<Delayer>();
    int ran = 0;
    engine::RoutineHandle handle = d->DelayInvoke(0.5f, [&] { ++ran; });
    EXPECT_TRUE(handle.running());
    h.step(0.4);
    EXPECT_EQ(ran, 0);
    h.step(0.2);
    EXPECT_EQ(ran, 1);

    // Stopped through its handle, it never runs.
    engine::RoutineHandle stopped = d->DelayInvoke(0.1f, [&] { ++ran; });
    d->stopRoutine(stopped);
    h.step(0.3);
    EXPECT_EQ(ran, 1);

    parent->setActive(false);
    EXPECT_FALSE(d->DelayInvoke(0.1f, [&] { ++ran; }).running());
    parent->setActive(true);
    h.step(0.3);
    EXPECT_EQ(ran, 1);
}

class Fetcher : public engine::Component {
    ENGINE_COMPONENT("Fetcher", "Fetcher")
};

using engine::testing::CannedServer;

std::string httpResponse(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

struct HttpWait {
    enginetest::Harness h;
    Fetcher* owner = h.world().createObject("Fetcher")->addComponent<Fetcher>();
    std::optional<bool> result;
    std::string body;

    void start(const std::string& url) {
        auto request = std::make_shared<engine::http::Request>(h.engine().http().get(url));
        owner->startRoutine(
            kxUtil::vx_CrestletUtil::DoHttpRequest(owner, request, [this, request](bool ok) {
                result = ok;
                body = std::string(request->text());
            }));
    }
    // Real transfers need real time; game time moves one frame per poll.
    bool runUntilDone(double gameSeconds) {
        for (double t = 0; t < gameSeconds && !result; t += enginetest::Harness::kFrame) {
            h.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result.has_value();
    }
};

TEST(VxCrestletUtilTest, HttpWaitReportsSuccessFailureAndTimeOut) {
    {
        CannedServer server(httpResponse(200, "{\"Strategies\": {}}"));
        HttpWait w;
        w.start(server.url());
        ASSERT_TRUE(w.runUntilDone(3));
        EXPECT_TRUE(*w.result);
        EXPECT_EQ(w.body, "{\"Strategies\": {}}");
        EXPECT_TRUE(w.h.log().contains("request end"));
    }
    {
        CannedServer server(httpResponse(500, "boom"));
        HttpWait w;
        w.start(server.url());
        ASSERT_TRUE(w.runUntilDone(3));
        EXPECT_FALSE(*w.result);
    }
    {
        engine::testing::SilentServer silent;
        HttpWait w;
        w.start(silent.url());
        w.h.step(3.9);
        EXPECT_FALSE(w.result.has_value());  // not yet past the limit
        EXPECT_NEAR(ShareClass::testtime, 3.9, 0.05);
        w.h.step(0.3);
        ASSERT_TRUE(w.result.has_value());
        EXPECT_FALSE(*w.result);
        EXPECT_EQ(w.h.engine().http().openCount(), 0u);  // released, so cancelled
    }
}

}  // namespace

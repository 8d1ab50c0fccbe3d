/*
 * Runs http::Client against small local servers to check how a request ends: with a body, an error
 * status, a transport error, a body over its cap, or a cancel. A request moves forward only when
 * its client is polled, so most tests go through runFrames, which polls once per simulated frame
 * until the request is done or a limit in game time has passed. A caller's limit does not end a
 * request; releasing, destroying or replacing it does. The last test covers a request that
 * outlives its client.
 */
#include "engine/io/http.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "test_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;  // the fixed frame clock

// How a wait ended. frames counts the whole frames stepped before the deciding poll, so a request
// that is done at the first poll gives 0.
struct Waited {
    bool finished = false;
    int frames = 0;
};

// The caller's side, as the games run it: one poll per frame of game time, then the test against
// a limit counted in frame time. A short real sleep per frame lets the network move.
Waited runFrames(http::Client& client, const http::Request& request, double limitSeconds) {
    double elapsed = 0;
    for (int frame = 0;; ++frame) {
        client.poll();
        // This comes before the limit check, so an answer that arrives in the last allowed frame
        // still counts as finished.
        if (request.isDone()) return {true, frame};
        if (elapsed > limitSeconds) return {false, frame};
        elapsed += kFrame;
        std::this_thread::sleep_for(1ms);
    }
}

// Generous in game time; a healthy loopback answer takes a few frames.
constexpr double kPatient = 20.0;

class HttpTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes away while the server is still
    // running. Keep the server first.
    testing::TestServer server;
    http::Client client;
};

TEST_F(HttpTest, GetsTextAndBytes) {
    http::Request config = client.get(server.url("/config"));
    http::Request bytes = client.get(server.url("/bytes"));
    EXPECT_FALSE(config.isDone()) << "nothing happens before a poll";
    EXPECT_EQ(client.openCount(), 2u);

    // Each poll serves the whole client, so the second request also progresses while this one is
    // awaited and may need few further frames.
    ASSERT_TRUE(runFrames(client, config, kPatient).finished);
    ASSERT_TRUE(runFrames(client, bytes, kPatient).finished);
    EXPECT_TRUE(config.succeeded()) << config.error();
    EXPECT_EQ(config.status(), 200);
    EXPECT_EQ(config.text(), testing::kConfigBody);
    ASSERT_EQ(bytes.bytes().size(), 1024u);
    // The body runs through all 256 byte values four times, so a conversion or a stop at a zero
    // byte would show.
    for (std::size_t i = 0; i < 1024; ++i) ASSERT_EQ(bytes.bytes()[i], i % 256) << i;
    EXPECT_EQ(client.openCount(), 0u);
}

TEST_F(HttpTest, ErrorStatusesFailAndKeepTheirBody) {
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    const Case cases[] = {{"/missing", 404, "not here"}, {"/error", 500, "boom"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        http::Request request = client.get(server.url(c.path));
        ASSERT_TRUE(runFrames(client, request, kPatient).finished);
        EXPECT_FALSE(request.succeeded());
        // The error text holds only the status. The server's own words stay available through
        // text().
        EXPECT_EQ(request.error(), "HTTP " + std::to_string(c.status));
        EXPECT_EQ(request.status(), c.status);
        EXPECT_EQ(request.text(), c.body);
    }
}

TEST_F(HttpTest, FollowsARedirect) {
    http::Request request = client.get(server.url("/moved"));
    ASSERT_TRUE(runFrames(client, request, kPatient).finished);
    EXPECT_TRUE(request.succeeded()) << request.error();
    EXPECT_EQ(request.text(), testing::kConfigBody);
}

TEST_F(HttpTest, ARefusedConnectionFails) {
    http::Request request = client.get(testing::refusedUrl());
    ASSERT_TRUE(runFrames(client, request, kPatient).finished);
    EXPECT_NE(request.error(), "");
    // No reply came, so there is no status to report and the error text is the only sign of what
    // happened.
    EXPECT_EQ(request.status(), 0);
    EXPECT_EQ(request.text(), "");
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOutInFrameTimeAndReleaseCancels) {
    testing::SilentServer silent;
    http::Request request = client.get(silent.url("/WordServer/search_test.json"));
    // 240 frames of 1/60 s add up to about 4 s. The limit must be exceeded, and the sum carries
    // rounding, so the check below asks for at least 240 and not an exact count.
    Waited waited = runFrames(client, request, 4.0);
    EXPECT_FALSE(waited.finished);
    EXPECT_GE(waited.frames, 240) << "4 s of 60 Hz frames";
    EXPECT_FALSE(request.isDone());
    // Running out of frame time is the caller's verdict alone. The request stays open without an
    // error until it is released.
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(client.openCount(), 1u);

    request.release();
    EXPECT_FALSE(request.valid());
    EXPECT_EQ(client.openCount(), 0u);
    client.poll();  // nothing left to finish
}

TEST_F(HttpTest, ASlowBodyArrivesOverManyFrames) {
    http::Request request = client.get(server.url("/slow"));
    Waited waited = runFrames(client, request, kPatient);
    ASSERT_TRUE(waited.finished);
    EXPECT_GT(waited.frames, 20) << "the body took over 100 ms of chunks";
    EXPECT_TRUE(request.succeeded()) << request.error();
    std::string expected;
    // Rebuilds the full body, so a lost, repeated or reordered chunk fails the comparison.
    for (int i = 0; i < testing::kSlowChunks; ++i) expected += "chunk-" + std::to_string(i) + "\n";
    EXPECT_EQ(request.text(), expected);
}

TEST_F(HttpTest, BodiesOverTheCapFail) {
    for (const char* path : {"/large", "/large-chunked"}) {
        SCOPED_TRACE(path);
        // The cap is set per request. 16 * 1024 is the 16384 named in the error, and the second
        // request fetches the same body with room to spare.
        http::Request capped = client.get(server.url(path), 16 * 1024);
        http::Request roomy = client.get(server.url(path), 1024 * 1024);
        ASSERT_TRUE(runFrames(client, capped, kPatient).finished);
        ASSERT_TRUE(runFrames(client, roomy, kPatient).finished);
        EXPECT_NE(capped.error().find("over the limit of 16384 bytes"), std::string::npos)
            << capped.error();
        // A body that breaks the cap is not handed over in part.
        EXPECT_EQ(capped.text(), "");
        EXPECT_TRUE(roomy.succeeded()) << roomy.error();
        EXPECT_EQ(roomy.text().size(), testing::kLargeBodyBytes);
    }
}

TEST_F(HttpTest, GarbageBodiesReachTheCallerWhoseParserRefusesThem) {
    http::Request request = client.get(server.url("/garbage"));
    ASSERT_TRUE(runFrames(client, request, kPatient).finished);
    EXPECT_TRUE(request.succeeded()) << "HTTP itself went fine";
    auto parsed = json::parse(request.text());
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(parsed.error.isSyntax());

    // The first reply was valid HTTP with an unreadable body, which is a matter for the parser.
    // This one is not HTTP at all, so the request itself has to fail.
    testing::CannedServer garbage(testing::kNotHttp);
    http::Request broken = client.get(garbage.url("/config"));
    ASSERT_TRUE(runFrames(client, broken, kPatient).finished);
    EXPECT_NE(broken.error(), "") << "a reply that is not HTTP";
    EXPECT_EQ(broken.text(), "");
}

TEST_F(HttpTest, DestroyingARequestCancelsIt) {
    {
        http::Request slow = client.get(server.url("/slow"));
        // Two polls get the transfer under way without finishing it, so the scope ends on a live
        // request.
        client.poll();
        client.poll();
        EXPECT_EQ(client.openCount(), 1u);
    }
    EXPECT_EQ(client.openCount(), 0u);

    http::Request first = client.get(server.url("/slow"));
    // The new request is made before the old one is replaced, so both are open for a moment. The
    // count must be back to 1 afterwards.
    first = client.get(server.url("/config"));  // the slow one is cancelled by the assignment
    EXPECT_EQ(client.openCount(), 1u);
    ASSERT_TRUE(runFrames(client, first, kPatient).finished);
    EXPECT_EQ(first.text(), testing::kConfigBody);
}

TEST_F(HttpTest, BadUrlsFailAtTheNextPoll) {
    // The last two are well-formed URLs, but not HTTP ones.
    for (const char* url : {"", "not a url", "ftp://127.0.0.1/file", "file:///etc/hostname"}) {
        SCOPED_TRACE(url);
        http::Request request = client.get(url);
        // A bad URL is not reported from get() itself, so callers handle it in the same place as
        // any other failure.
        EXPECT_FALSE(request.isDone());
        client.poll();
        EXPECT_TRUE(request.isDone());
        EXPECT_NE(request.error(), "");
    }
}

TEST(HttpClientTest, ShuttingTheClientDownEndsItsRequests) {
    testing::SilentServer silent;
    // Declared outside the inner block so that it outlives the client it belongs to.
    http::Request request;
    {
        http::Client client;
        request = client.get(silent.url());
        client.poll();
    }
    EXPECT_TRUE(request.isDone());
    EXPECT_NE(request.error(), "");
    request.release();  // no client left to tell
}

}  // namespace
}  // namespace engine

#include "frame/util/vx_debuger.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "harness.h"

using XQ::Foundation::vx_Debuger;
using XQ::Foundation::vx_DebugerExtension;

namespace {

class vx_GameController : public engine::Component {
    ENGINE_COMPONENT("vx_GameController", "vx_GameController")

public:
    void CheckWord() { vx_DebugerExtension::LogWarning(*this, "no saved play"); }
    void LoadLevel() { vx_DebugerExtension::LogError(*this, "level 3 is damaged"); }
};

namespace tagged {
struct WithTag {
    static constexpr const char* LOG_TAG = "Custom";
};
struct Plain {};
}  // namespace tagged

// Saving is switched on only inside a test; the settings are the process's.
struct SavingOn {
    SavingOn() { vx_Debuger::EnableSave = true; }
    ~SavingOn() { vx_Debuger::EnableSave = false; }
};

TEST(VxDebugerTest, DefaultSettingsLogWithPrefixAndTimeAndWriteNoFile) {
    enginetest::Harness h;
    h.clock().setLocal({2024, 5, 1, 14, 3, 7, 250});
    auto* c = h.world().createObject("Game")->addComponent<vx_GameController>();
    c->CheckWord();
    auto lines = h.log().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "> 14:03:07.250 vx_GameController::CheckWord() no saved play");
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "DebugerLog"));
}

TEST(VxDebugerTest, TagsAndLineText) {
    enginetest::Harness h;
    EXPECT_EQ(vx_DebugerExtension::GetLogTag(tagged::WithTag{}), "Custom");
    EXPECT_EQ(vx_DebugerExtension::GetLogTag(tagged::Plain{}), "Plain");
    vx_Debuger::EnableTime = false;
    EXPECT_EQ(vx_Debuger::GetLogText("Tag", "Method", "text"), "Tag::Method() text");
    vx_Debuger::EnableTime = true;
    EXPECT_EQ(vx_Debuger::GetLogText("Tag", "Method", "text"), "12:00:00.000 Tag::Method() text");
}

TEST(VxDebugerTest, SavingWritesOneFileNamedByTheFirstLine) {
    enginetest::Harness h;
    SavingOn saving;
    h.clock().setLocal({2024, 5, 1, 14, 3, 7});
    auto* c = h.world().createObject("Game")->addComponent<vx_GameController>();
    c->LoadLevel();
    h.clock().advance(65);  // later lines stay in the first file
    c->CheckWord();

    const auto folder = h.dataDir() / "DebugerLog";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    auto text = engine::readFile(folder / "2024_05_01T14_03_07.log");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("> "), std::string::npos);
    EXPECT_EQ(text->rfind("[E]14:03:07.000 vx_GameController::LoadLevel() level 3 is damaged\n", 0),
              0u);
    // The error's stack trace comes between the two lines; the warning has none.
    auto warning = text->find("[W]14:04:12.000 vx_GameController::CheckWord() no saved play\n");
    ASSERT_NE(warning, std::string::npos);
    EXPECT_NE(text->find("  at "), std::string::npos);
    EXPECT_EQ(warning + std::string("[W]14:04:12.000 vx_GameController::CheckWord() no saved "
                                    "play\n")
                            .size(),
              text->size());
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error,
                                 "> 14:03:07.000 vx_GameController::LoadLevel() level 3"));
}

}  // namespace

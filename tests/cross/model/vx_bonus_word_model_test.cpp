// The found bonus words of each language: the file round trip, exact comparison, a language
// change, and a damaged file that keeps its readable words.

#include "cross/model/vx_bonus_word_model.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "frame_state_reset.h"

namespace {

using Model::vx_BonusWordModel;
using Model::vx_GameDataManager;

class BonusWordModelTest : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& code) {
        return h.dataDir() / (code + "_bonusWordFound");
    }
    // Binary mode keeps line ends and invalid bytes exactly as given.
    void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // The fallback text tells a missing file apart from an empty one.
    std::string readRaw(const std::filesystem::path& path) {
        return engine::readFile(path).value_or("<missing>");
    }

    FrameStateGuard guard;
    // Declared after the guard, so the harness is destroyed before it.
    enginetest::Harness h{frameFixtures()};
};

TEST_F(BonusWordModelTest, WordsCountOnceSavedAndSurviveARestart) {
    vx_BonusWordModel* model = vx_BonusWordModel::Instance();
    EXPECT_EQ(model->SavePath(vx_LanguageType::US), file("us").string());
    EXPECT_TRUE(model->bonusWordFound.empty());

    // Words are turned to upper case when added, so "CAT" after "cat" counts as a repeat, and the
    // empty word is ignored. The lookup itself is exact: after saving, "CAT" is found and "cat" is
    // not.
    model->AddBonusWord("cat");
    EXPECT_TRUE(h.log().contains("AddBonusWordTrue"));
    model->AddBonusWord("CAT");
    EXPECT_TRUE(h.log().contains("AddBonusWordFalse"));
    model->AddBonusWord("");
    // An added word is not reported as found until Save has run.
    EXPECT_FALSE(model->IsBonusWordFound("CAT"));
    model->Save();
    EXPECT_TRUE(model->IsBonusWordFound("CAT"));
    EXPECT_FALSE(model->IsBonusWordFound("cat"));

    model->AddBonusWord("über");
    model->Save();
    EXPECT_EQ(readRaw(file("us")), "CAT\nÜBER\n");

    h.restart();
    resetFrameState();
    // The model is fetched anew after the restart and reset; the old pointer must not be used
    // again.
    model = vx_BonusWordModel::Instance();
    EXPECT_EQ(model->bonusWordFound.items(), (std::vector<std::string>{"CAT", "ÜBER"}));
}

TEST_F(BonusWordModelTest, LanguageChangeLoadsThatLanguagesFile) {
    writeRaw(file("de"), "OHR\n");
    vx_BonusWordModel* model = vx_BonusWordModel::Instance();
    model->AddBonusWord("ZIP");
    model->Save();

    // The language must change before the event is raised, because the handler loads the file of
    // the current language. The US words stay in their own file.
    vx_GameDataManager::Instance()->languageType(vx_LanguageType::DE);
    Model::OnCrossLanguageChange.raise(nullptr, LanguageChangeEventArgs{});
    EXPECT_TRUE(h.log().contains("HandlerLanguageChanged"));
    EXPECT_EQ(model->bonusWordFound.items(), std::vector<std::string>{"OHR"});
    EXPECT_FALSE(model->IsBonusWordFound("ZIP"));
    EXPECT_EQ(readRaw(file("us")), "ZIP\n");
}

TEST_F(BonusWordModelTest, DamagedFileKeepsItsReadableWords) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> kept;
    };
    // A line is kept only if it is valid UTF-8 and ends with a newline. In the first case C3 opens
    // a two-byte character that 28 cannot finish, so only that line is lost. "ZI" has no newline
    // and is dropped.
    const std::vector<Case> cases = {
        {"invalid UTF-8", "CAT\nD\xC3\x28G\nOAK\n", {"CAT", "OAK"}},
        {"truncated last line", "CAT\nOAK\nZI", {"CAT", "OAK"}},
        {"overlong form", "\xC0\xAF\nCAT\n", {"CAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(file("us"), c.bytes);
        // Removes the copy left by the case before, so the check below reads the one made by this
        // load.
        std::filesystem::remove(file("us").string() + ".damaged");
        vx_BonusWordModel* model = vx_BonusWordModel::Instance();
        // The model may be the same object in each case, so the load is asked for explicitly. It
        // replaces the list, and words of an earlier case do not linger.
        model->LoadBonusWordFound();
        EXPECT_EQ(model->bonusWordFound.items(), c.kept);
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "is damaged"));
        EXPECT_EQ(readRaw(file("us").string() + ".damaged"), c.bytes);

        model->AddBonusWord("NEW");
        model->Save();
        // Saving writes the kept words and the new one, so the bad bytes survive only in the
        // ".damaged" copy.
        std::string expected;
        for (const std::string& word : c.kept) expected += word + "\n";
        EXPECT_EQ(readRaw(file("us")), expected + "NEW\n");
    }
}

}  // namespace

namespace {

TEST_F(BonusWordModelTest, UnreadableFileIsNotOverwritten) {
    // A directory in place of the file makes the read fail, which is different from a missing
    // file. Save must then leave the path alone, and the added word does not count as found.
    std::filesystem::create_directory(file("us"));
    vx_BonusWordModel* model = vx_BonusWordModel::Instance();
    model->AddBonusWord("CAT");
    model->Save();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(std::filesystem::is_directory(file("us")));
    EXPECT_FALSE(model->IsBonusWordFound("CAT"));
}

}  // namespace

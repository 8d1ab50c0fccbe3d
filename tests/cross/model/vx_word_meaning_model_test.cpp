// The opened word meanings of the English Cross game: the appended file, upper case, a language
// other than English, repeated and damaged lines.

#include "cross/model/vx_word_meaning_model.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "frame_state_reset.h"

namespace {

class WordMeaningModelTest : public ::testing::Test {
protected:
    std::filesystem::path file() { return h.dataDir() / "us_WordMeaningFound"; }
    // Binary mode keeps the bytes exactly as given. The tests call this before the first
    // Instance(), because the words are expected to be there as soon as the model is fetched.
    void writeRaw(const std::string& bytes) {
        std::ofstream out(file(), std::ios::binary);
        out << bytes;
    }
    // The fallback text tells a file that was never written from one that is empty.
    std::string readRaw() { return engine::readFile(file()).value_or("<missing>"); }

    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
};

TEST_F(WordMeaningModelTest, AddedWordsAreAppendedInCapitalsOnce) {
    vx_WordMeaningModel* model = vx_WordMeaningModel::Instance();
    model->AddWord("house");
    model->AddWord("HOUSE");
    model->AddWord("");
    // The accented letter must be raised as well, which a conversion limited to ASCII would leave
    // as "NéE".
    model->AddWord("née");
    EXPECT_EQ(readRaw(), "HOUSE\nNÉE\n");
    EXPECT_TRUE(model->IsWordMeaningOpened("HOUSE"));
    // The lookup compares as is. Only adding turns a word into capitals, so callers have to ask in
    // capitals.
    EXPECT_FALSE(model->IsWordMeaningOpened("house"));

    h.restart();
    resetFrameState();
    EXPECT_TRUE(vx_WordMeaningModel::Instance()->IsWordMeaningOpened("NÉE"));
}

TEST_F(WordMeaningModelTest, RepeatedLinesCollapseAndACutLineIsRepairedBeforeAppending) {
    // The last line has no newline, so "HOU" counts as cut off and is left out, while the second
    // CAT merges with the first.
    writeRaw("CAT\nDOG\nCAT\nHOU");
    vx_WordMeaningModel* model = vx_WordMeaningModel::Instance();
    EXPECT_EQ(model->wordFound.items(), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_TRUE(h.log().contains("is damaged"));
    // The damaged bytes are kept whole in a file beside the original, including the cut line.
    EXPECT_EQ(engine::readFile(file().string() + ".damaged").value_or(""), "CAT\nDOG\nCAT\nHOU");
    model->AddWord("tree");
    // Appending straight to the old bytes would have joined the new word to the cut one as
    // "HOUTREE". The file holds the repaired list first, then the new line.
    EXPECT_EQ(readRaw(), "CAT\nDOG\nTREE\n");
}

TEST_F(WordMeaningModelTest, AnotherCrossLanguageReadsNothingAndKeepsTheEnglishWords) {
    writeRaw("CAT\n");
    Model::vx_GameDataManager::Instance()->languageType(vx_LanguageType::FR);
    vx_WordMeaningModel* model = vx_WordMeaningModel::Instance();
    EXPECT_TRUE(model->wordFound.empty());

    Model::vx_GameDataManager::Instance()->languageType(vx_LanguageType::US);
    // Raising the event is what makes the existing model look at the language again. It copes with
    // a null sender.
    Model::OnCrossLanguageChange.raise(nullptr, LanguageChangeEventArgs{});
    EXPECT_TRUE(model->IsWordMeaningOpened("CAT"));
    Model::vx_GameDataManager::Instance()->languageType(vx_LanguageType::DE);
    Model::OnCrossLanguageChange.raise(nullptr, LanguageChangeEventArgs{});
    // Moving from English to German leaves the loaded words in place, whereas starting under
    // French loaded none.
    EXPECT_TRUE(model->IsWordMeaningOpened("CAT"));
}

}  // namespace

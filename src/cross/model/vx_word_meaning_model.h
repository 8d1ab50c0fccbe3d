#pragma once
// The words whose meaning the player has opened in the English Cross game, kept in the data
// folder ("/us_WordMeaningFound", one upper-case word per line, only ever appended). Meanings are
// an English feature: in another Cross language the model keeps what it holds and reads nothing.

#include <map>
#include <string>
#include <vector>

#include "cross/model/vx_language_change.h"
#include "cross/model/word_list_file.h"
#include "frame/state/language_type.h"
#include "frame/util/singleton.h"

class vx_WordMeaningModel : public kxUtil::vx_Singleton<vx_WordMeaningModel> {
    ENGINE_COMPONENT("vx_WordMeaningModel", "vx_WordMeaningModel")

public:
    void UpdateWordMeaningAndWordsFound();
    Model::OrderedTextSet ReadWordsFound(vx_LanguageType languageType);
    static std::string SavePath(vx_LanguageType languageType);
    // Adds the word in upper case; a new one reaches the file at once.
    void AddWord(const std::string& word);
    void Save(const std::string& word);
    // Exact: the set holds upper-case words.
    bool IsWordMeaningOpened(const std::string& word) const { return wordFound.contains(word); }
    void HandlerLanguageChanged(vx_LanguageDialog* sender, const LanguageChangeEventArgs& args);

    // One part of speech and its senses.
    struct Meaning {
        std::string partOfSpeech;
        std::vector<std::string> senses;
    };
    // The meanings of `word` (any case) from the language's meanings archive, read on first use;
    // empty when the archive has none or cannot be read (logged once).
    const std::vector<Meaning>& GetMeanings(const std::string& word);

    Model::OrderedTextSet wordFound;

protected:
    void Init() override;

private:
    void LoadMeanings();

    bool _hasChanged = false;
    bool _meaningsLoaded = false;
    std::map<std::string, std::vector<Meaning>, std::less<>> _meanings;
};

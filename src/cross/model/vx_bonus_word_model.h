#pragma once
// The set of every bonus word ever found in the current Cross language, kept in a text file in the
// data folder ("/{code}_bonusWordFound", one upper-case word per line). The bonus-coin rule asks it
// whether a word was found before; new words count only once saved.

#include <string>

#include "cross/model/vx_language_change.h"
#include "cross/model/word_list_file.h"
#include "frame/state/language_type.h"
#include "frame/util/singleton.h"

namespace Model {

class vx_BonusWordModel : public kxUtil::vx_Singleton<vx_BonusWordModel> {
    ENGINE_COMPONENT("vx_BonusWordModel", "Model.vx_BonusWordModel")

public:
    void LoadBonusWordFound();
    // The words of that language's file; lines that cannot be read (bytes that are not UTF-8, a
    // last line cut short) are left out, and the damaged file is copied aside with a warning.
    OrderedTextSet ReadBonusWordsFound(vx_LanguageType languageType);
    std::string SavePath(vx_LanguageType languageType) const;
    void AddBonusWord(const std::string& bonusWord);
    // Exact comparison, no case folding; words added since the last save do not count yet.
    bool IsBonusWordFound(const std::string& bonusWord) const;
    void Save();
    void HandlerLanguageChanged(vx_LanguageDialog* sender, const LanguageChangeEventArgs& args);

    OrderedTextSet bonusWordFound;
    OrderedTextSet bonusWordToAddSet;

protected:
    void Init() override;

private:
    bool _hasChanged = false;
    // The file exists but could not be read: writing it now would lose the words it holds.
    bool _readFailed = false;
};

}  // namespace Model

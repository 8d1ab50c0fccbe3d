/*
 * Keeps the fixed facts of each language in one table and answers questions about them: which
 * languages exist, which letters their words may use, and which levels a Connect chapter covers.
 * The table is built on first use and never changed, so the spans and pointers handed out stay
 * valid and can be read from several threads. Each row also lists the word sources from which that
 * language's lexicon is loaded.
 */
#include "wordgen/languages.h"

#include <algorithm>

#include <unicode/uchar.h>

namespace wordgen {

namespace {

// By default a list counts as UTF-8 base forms; the larger English list overrides the tier with
// Broad.
Source list(std::string_view path, std::string_view package, Encoding encoding = Encoding::Utf8,
            Tier tier = Tier::BaseForms) {
    return Source{SourceKind::WordList, path, encoding, tier, package};
}

Source hunspell(std::string_view path, std::string_view package,
                Encoding encoding = Encoding::Utf8) {
    return Source{SourceKind::Hunspell, path, encoding, Tier::BaseForms, package};
}

// A language with an inflected word list: the spelling dictionary's stems are the answers (base
// forms read as the common words), the full list adds the bonus words.
std::vector<Source> stemsAndForms(Source stems, std::string_view list, std::string_view package,
                                  Encoding encoding = Encoding::Utf8) {
    // The encoding argument applies to the full list only, as the stems bring their own. The two
    // can differ: Polish has Latin-2 stems beside a UTF-8 list.
    return {stems, Source{SourceKind::WordList, list, encoding, Tier::Broad, package}};
}

// The local static is filled once, even when several threads ask first at the same time. Rows are
// initialized by position, so a new field in Language means a new value at the same place in every
// row. The first value equals the row's position, and 0 marks English for the generator. The sixth
// and seventh values have to agree with connectChapterRange: the last chapter ends at the sixth.
// For German's 64 chapters that is n = 63, which starts at 30 * 63 - 445 = 1445 and holds 30,
// giving 1475.
const std::vector<Language>& table() {
    static const std::vector<Language> all = [] {
        std::vector<Language> t;
        // clang-format off
        t.push_back({0, "us", "English", "", "English\\English_chapter", 2915, 99, 1955,
                     Script::Latin, U"", false, false, "", 3, 7,
                     {list("/usr/share/dict/american-english-small", "wamerican-small"),
                      list("/usr/share/dict/american-english", "wamerican", Encoding::Utf8, Tier::Broad)},
                     "Chapter {n}", "Part {n}", "english", "en", ""});
        // The extra letters add to A-Z. ß is not among them, so isAlphabetLetter refuses it.
        t.push_back({1, "de", "German", "German\\de_wordlevels", "German\\de_chapters", 1475, 64, 1475,
                     Script::Latin, U"ÄÖÜ", false, true, "TPEij", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/de_DE.dic", "hunspell-de-de"), "/usr/share/dict/ngerman", "wngerman"), "Kapitel {n}", "Teil {n}", "german", "de", "eng-deu"});
        t.push_back({2, "fr", "French", "French\\fr_wordlevels", "French\\fr_chapters", 1235, 56, 1335,
                     Script::Latin, U"", true, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/fr_FR.dic", "hunspell-fr-classical"), "/usr/share/dict/french", "wfrench"), "Chapitre {n}", "Partie {n}", "french", "fr", "eng-fra"});
        t.push_back({3, "it", "Italy", "Italy\\it_wordlevels", "Italy\\it_chapters", 995, 48, 485,
                     Script::Latin, U"", true, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/it_IT.dic", "hunspell-it"), "/usr/share/dict/italian", "witalian"), "Capitolo {n}", "Parte {n}", "italian", "it", "eng-ita"});
        // Ñ counts as a letter of its own, while accented vowels are outside the alphabet.
        t.push_back({4, "es", "Spain", "Spain\\es_wordlevels", "Spain\\es_chapters", 935, 46, 1085,
                     Script::Latin, U"Ñ", true, false, "S", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/es_ES.dic", "hunspell-es"), "/usr/share/dict/spanish", "wspanish"), "Capítulo {n}", "Parte {n}", "spanish", "es", "eng-spa"});
        t.push_back({5, "nl", "Holland", "Holland\\nl_wordlevels", "Holland\\nl_chapters", 995, 48, 485,
                     Script::Latin, U"", false, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/nl_NL.dic", "hunspell-nl"), "/usr/share/dict/dutch", "wdutch"), "Hoofdstuk {n}", "Deel {n}", "dutch", "nl", "eng-nld"});
        t.push_back({6, "da", "Denmark", "Denmark\\dk_wordlevels", "Denmark\\dk_chapters", 995, 48, 485,
                     Script::Latin, U"ÆØÅ", false, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/da_DK.dic", "hunspell-da"), "/usr/share/dict/danish", "wdanish"), "Kapitel {n}", "Del {n}", "danish", "da", "eng-dan"});
        t.push_back({7, "pt", "Portuguesa", "Portuguesa\\po_wordlevels", "Portuguesa\\po_chapters", 995, 48, 485,
                     Script::Latin, U"", true, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/pt_PT.dic", "hunspell-pt-pt"), "/usr/share/dict/portuguese", "wportuguese"), "Capítulo {n}", "Parte {n}", "portuguese", "pt", "eng-por"});
        t.push_back({8, "pl", "Polish", "Polish\\pol_wordlevels", "Polish\\pol_chapters", 875, 44, 885,
                     Script::Latin, U"ĄĆĘŁŃÓŚŹŻ", false, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/pl_PL.dic", "hunspell-pl", Encoding::Latin2), "/usr/share/dict/polish", "wpolish"), "Rozdział {n}", "Część {n}", "polish", "pl", "eng-pol"});
        // The opposite of Polish: the stems are UTF-8 and the full list is Latin-1, so the
        // encoding goes to stemsAndForms.
        t.push_back({9, "se", "Svenska", "Svenska\\se_wordlevels", "Svenska\\se_chapters", 935, 46, 935,
                     Script::Latin, U"ÅÄÖ", false, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/sv_SE.dic", "hunspell-sv"), "/usr/share/dict/swedish", "wswedish", Encoding::Latin1), "Kapitel {n}", "Del {n}", "swedish", "sv", "eng-swe"});
        // A single source of base forms, with no broad list behind it; Czech, Russian and Thai are
        // set up the same way.
        t.push_back({10, "hu", "Hungary", "Hungary\\hu_wordlevels", "Hungary\\hu_chapters", 995, 48, 485,
                     Script::Latin, U"ÁÉÍÓÖŐÚÜŰ", false, false, "", 3, 7,
                     {hunspell("/usr/share/hunspell/hu_HU.dic", "hunspell-hu")}, "{n}. fejezet", "{n}. rész", "hungarian", "hu", "eng-hun"});
        t.push_back({11, "cs", "Czech", "Czech\\cs_wordlevels", "Czech\\cs_chapters", 995, 48, 985,
                     Script::Latin, U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", false, false, "", 3, 7,
                     {hunspell("/usr/share/hunspell/cs_CZ.dic", "hunspell-cs")}, "Kapitola {n}", "Část {n}", "czech", "cs", "eng-ces"});
        t.push_back({12, "no", "Norge", "Norge\\no_wordlevels", "Norge\\no_chapters", 935, 46, 945,
                     Script::Latin, U"ÆØÅ", false, false, "", 3, 7,
                     stemsAndForms(hunspell("/usr/share/hunspell/nb_NO.dic", "hunspell-no", Encoding::Latin1), "/usr/share/dict/bokmaal", "wnorwegian", Encoding::Latin1), "Kapittel {n}", "Del {n}", "norwegian", "no", "eng-nor"});
        // The words come from the index of the Finnish-English dictionary, while the last value
        // names the dictionary of the other direction, used for translations.
        t.push_back({13, "fi", "Finland", "Finland\\fi_wordlevels", "Finland\\fi_chapters", 935, 46, 945,
                     Script::Latin, U"ÄÖ", false, false, "", 3, 7,
                     {Source{SourceKind::DictIndex, "/usr/share/dictd/freedict-fin-eng.index",
                             Encoding::Utf8, Tier::BaseForms, "dict-freedict-fin-eng"}},
                     "Luku {n}", "Osa {n}", "finnish", "fi", "eng-fin"});
        t.push_back({14, "jp", "Japanese", "Japanese\\jp_wordlevels", "Japanese\\jp_chapters", 1325, 59, 1345,
                     Script::Hiragana, U"", false, false, "", 2, 5,
                     {Source{SourceKind::Edict, "/usr/share/edict/edict", Encoding::EucJp,
                             Tier::BaseForms, "edict"}},
                     "第{n}章", "第{n}部", "japanese", "ja", "eng-jpn"});
        t.push_back({15, "ru", "Russian", "Russian\\ru_wordlevels", "Russian\\ru_chapters", 485, 31, 485,
                     Script::Cyrillic, U"", false, false, "", 3, 7,
                     {hunspell("/usr/share/hunspell/ru_RU.dic", "hunspell-ru")}, "Глава {n}", "Часть {n}", "russian", "ru", "eng-rus"});
        // The empty last value means there is no translation dictionary, so the generator has no
        // plainness scores for Thai.
        t.push_back({16, "th", "Thailand", "Thailand\\th_wordlevels", "Thailand\\th_chapters", 635, 36, 646,
                     Script::Thai, U"", false, false, "", 2, 6,
                     {hunspell("/usr/share/hunspell/th_TH.dic", "hunspell-th")}, "บทที่ {n}", "ภาคที่ {n}", "thai", "th", ""});
        // clang-format on
        return t;
    }();
    return all;
}

}  // namespace

// Gives the path without an extension; callers add ".index" and ".dict.dz". "eng-deu" becomes
// "/usr/share/dictd/freedict-eng-deu".
std::string freedictFiles(std::string_view name) {
    return "/usr/share/dictd/freedict-" + std::string(name);
}

std::span<const Language> languages() {
    return table();
}

// Compares the code exactly and returns null when no row has it. The Riddle task uses the result
// for "us" unchecked, so that row has to stay.
const Language* findLanguage(std::string_view code) {
    for (const Language& l : table())
        if (l.code == code) return &l;
    return nullptr;
}

// Expects upper case: 'a' is refused even for English. An accented letter passes only if the row
// lists it in extraLetters.
bool isAlphabetLetter(const Language& language, char32_t c) {
    switch (language.script) {
        case Script::Latin:
            return (c >= U'A' && c <= U'Z') ||
                   language.extraLetters.find(c) != std::u32string_view::npos;
        // The range is the unbroken block U+0410 to U+042F. Ё sits outside it at U+0401 and is
        // refused.
        case Script::Cyrillic: return c >= U'А' && c <= U'Я';
        // Small kana and the long-vowel mark are buttons of their own.
        case Script::Hiragana: return (c >= U'ぁ' && c <= U'ゖ') || c == U'ー';
        // The range also holds vowel signs and tone marks that combine with a consonant, as well
        // as the baht sign; the character type leaves only letters that stand alone.
        case Script::Thai:
            return c >= 0x0E01 && c <= 0x0E45 &&
                   u_charType(static_cast<UChar32>(c)) == U_OTHER_LETTER;
    }
    return false;
}

// Gives the start, counted from 0, and the size of chapter n, also from 0; n must not be negative.
// The constants make each band begin where the one before ends. In English, chapter 49 starts at
// 20 * 49 - 45 = 935 and holds 20, and chapter 50 starts at 40 * 50 - 1045 = 955.
ChapterRange connectChapterRange(bool english, int n) {
    if (english) {
        if (n <= 1) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        if (n <= 49) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    // The same holds here: chapter 16 covers 155 to 164 and chapter 17 starts at 165; chapter 26
    // ends at 364 and chapter 27 starts at 365.
    if (n == 0) return {0, 5};
    if (n <= 16) return {10 * n - 5, 10};
    if (n <= 26) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

}  // namespace wordgen

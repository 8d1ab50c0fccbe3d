/*
 * Defines the phrase lists and the table that finds them by language. The table stores pointers,
 * so a list is shared and not copied, and its position in the table is what ties it to a language.
 * The phrases are views of string literals, which live as long as the program, so a caller may
 * keep one without copying it.
 */
#include "connect/l10n.h"

// English, at index 0, has 16 phrases while the other lists have six or seven. A picker has to
// take its range from the size of the chosen list, not from this one.
const L10N::Phrases L10N::ConArr{"Impressive!", "Yee-Haw!",    "Outstanding!", "Tee-Rific!",
                                 "Super!",      "Amazing!",    "Nice Job!",    "Remarkable!",
                                 "Well Done!",  "Brilliant!",  "Grade A!",     "Splendid!",
                                 "Yippee!",     "Phenomenal!", "Egg-Cellent!", "Jim Dandy!"};
const L10N::Phrases L10N::ConArr1{"Hervorragend!", "Super!", "Großartig!",
                                  "Spitze!",       "Prima!", "Weiter so!"};
const L10N::Phrases L10N::ConArr2{"Super!", "Etonnant!", "Excellent!", "Bien!",
                                  "Yeah!",  "Joli!",     "Habile!"};
const L10N::Phrases L10N::ConArr3{"Molto Bene!", "Ben Fatto!", "Stupefacente!",
                                  "Ottimo!",     "Perfetto!",  "Eccellente!"};
const L10N::Phrases L10N::ConArr4{"ESTUPENDO!", "BRAVO!",      "EXCELENTE!",
                                  "ASOMBROSO!", "BIEN HECHO!", "BUEN TRABAJO!"};
const L10N::Phrases L10N::ConArr5{"PERFECT!", "EXCELLENT!",   "VERBAZEND!",
                                  "GROOT!",   "GOED GEDAAN!", "HEEL GOED!"};
// Danish; the similar Norwegian list is ConArr12, so take care not to mix the two when editing.
const L10N::Phrases L10N::ConArr6{"PERFEKT!", "FREMRAGENDE!", "FORBANSENDE!",
                                  "GREAT!",   "GODT GJORT!",  "MEGET GODT!"};
const L10N::Phrases L10N::ConArr7{"BOA!",       "ÓTIMO!",         "BRAVO!",
                                  "EXCELENTE!", "SURPREENDENTE!", "INACREDITÁVEL!"};
const L10N::Phrases L10N::ConArr8{"Imponujący!",   "Dobry!",     "Wybitny!",
                                  "Dobra robota!", "Wspaniały!", "Niesamowity!"};
const L10N::Phrases L10N::ConArr9{"Imponerande!", "Bra!",     "Utestående!",
                                  "Bra gjort!",   "Perfekt!", "Fantastiska!"};
const L10N::Phrases L10N::ConArr10{"Hatásos!",    "Jó!",     "Kiemelkedő!",
                                   "Szép munka!", "Szuper!", "Elképesztő!"};
const L10N::Phrases L10N::ConArr11{"Impozantní!", "Dobrý!",     "Vynikající!",
                                   "Výborně!",    "Perfektní!", "Úžasný!"};
const L10N::Phrases L10N::ConArr12{"Imponerende!", "God!",     "Fremragende!",
                                   "Bra gjort!",   "Perfekt!", "Fantastisk!"};
const L10N::Phrases L10N::ConArr13{"Vaikuttava!",  "Hyvä!",        "Maksamatta!",
                                   "Hyvin tehty!", "Täydellinen!", "Hämmästyttävä!"};
// From here on some lists are outside the Latin script. The views count bytes, so size() of a
// phrase is larger than its number of characters.
const L10N::Phrases L10N::ConArr14{"印象的!",     "良い!",         "抜群!",
                                   "よくやった!", "パーフェクト!", "すごい!"};
const L10N::Phrases L10N::ConArr15{"Впечатляющий!",      "Хороший!", "Незаурядный!",
                                   "Отлично сработано!", "Отлично!", "Удивительно!"};
const L10N::Phrases L10N::ConArr16{"ยอดเยี่ยม!", "ดีมาก!", "เก่งมาก!", "ทำได้ดี!", "สมบูรณ์แบบ!", "น่าทึ่ง!"};

// The order must follow the language index: entry 2 is ConArr2, the French list. A new language
// needs its pointer at the matching place; if kLanguageCount grows without one, the extra entry is
// a null pointer, and if it shrinks this no longer compiles.
const std::array<const L10N::Phrases*, ShareClass::kLanguageCount> L10N::ConArrs{
    &ConArr,  &ConArr1,  &ConArr2,  &ConArr3,  &ConArr4,  &ConArr5,  &ConArr6,  &ConArr7, &ConArr8,
    &ConArr9, &ConArr10, &ConArr11, &ConArr12, &ConArr13, &ConArr14, &ConArr15, &ConArr16};

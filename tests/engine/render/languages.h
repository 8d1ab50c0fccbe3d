/*
 * Holds sample texts as compile-time constants, so a test can loop over the languages without
 * reading files or allocating.
 */
#pragma once
// A short sample of each language the games ship in, with the letters peculiar to it.

#include <array>
#include <string_view>

namespace rendertest {

// Both views point at string literals, which live as long as the program, so copies of a sample
// stay valid.
struct LanguageSample {
    std::string_view language;
    std::string_view text;
};

// The size is written out and has to match the list: an extra entry fails to compile, but a
// removed one leaves an empty sample at the end without an error.
inline constexpr std::array<LanguageSample, 17> kLanguageSamples{{
    {"English", "The quick brown fox jumps over the lazy dog! 0123456789 ?.,;:'\"()-"},
    {"German", "Größe, Übermaß und Ärger: Fußgänger ÄÖÜ äöü ß"},
    {"French", "Œuvre, cœur, Ÿ, à la fête: Noël, garçon, ÀÂÆÇÈÉÊËÎÏÔÙÛÜ «élève»"},
    {"Spanish", "¿Dónde está el niño? ¡Añádelo! ÁÉÍÑÓÚÜ"},
    {"Italian", "Perché è così? Più caffè, già. ÀÈÉÌÒÙ"},
    {"Dutch", "Zeeën, geïnd, ĳs, één café. IJsselmeer"},
    {"Danish", "Rødgrød med fløde på Ærø. ÆØÅ æøå"},
    {"Swedish", "Flygande bäckasiner söka hwila på mjuka tuvor. ÅÄÖ"},
    {"Norwegian", "Blåbærsyltetøy og smørbrød. Ø ø Å å Æ æ"},
    {"Polish", "Zażółć gęślą jaźń. Łódź, Ćma, Śnieg, Źródło, Żaba"},
    {"Portuguese", "Ação, coração, você, avô, São João. ÃÕÇÁÂÊÍÓÔÚ"},
    {"Hungarian", "Árvíztűrő tükörfúrógép. Őrült ŰŐ őű"},
    {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy. ŘŠČŽŮ ř"},
    {"Russian", "Съешь же ещё этих мягких французских булок. Ёлка ЁЖ ё"},
    {"Finnish", "Hyvää päivää, mökki ja järvi. ÄÖÅ"},
    {"Thai", "สวัสดีครับ ภาษาไทยง่ายนิดเดียว น้ำใจ"},
    {"Japanese", "こんにちは、世界！カタカナ「ゲーム」漢字を読む。"},
}};

}  // namespace rendertest

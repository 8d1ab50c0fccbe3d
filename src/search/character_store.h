#pragma once
// The upper-case alphabets the grid's empty cells are filled from, one per puzzle language; each
// starts with A to Z.

#include <string_view>

class CharacterStore {
public:
    static constexpr std::u32string_view English = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::u32string_view French = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏŒÔÛÙÜŸ";
    static constexpr std::u32string_view German = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";
    static constexpr std::u32string_view Spain = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ";
    static constexpr std::u32string_view Portuguesa = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÃÁÀÂÇÉÊÍÕÓÔÚÜ";
};

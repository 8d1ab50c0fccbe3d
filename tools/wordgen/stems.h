#pragma once
// The base forms hunspell's stemmer gives for words of a language, by the language's spelling
// dictionary. The answers come out the same on every run, and hunspell is asked once: its answers
// are kept in the tool cache under a key made of the dictionary, the words and the tool's version.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wordgen {

// Word (as given) -> its stems as the stemmer spells them; a word the dictionary does not know
// has none.
using StemTable = std::map<std::string, std::vector<std::string>>;

// `dictionary` is the .dic path; the .aff beside it is read too. Nullopt (logged) when the
// dictionary cannot be read or hunspell does not run.
std::optional<StemTable> hunspellStems(const std::string& dictionary,
                                       const std::vector<std::string>& words,
                                       const std::filesystem::path& cacheDir);

// The stemmer's output ("word stem" lines, a blank line after each word) as a table.
StemTable parseStemOutput(const std::string& text);

// FNV-1a over the parts, as 16 hex digits: the cache keys.
std::string contentKey(const std::vector<std::string_view>& parts);

}  // namespace wordgen

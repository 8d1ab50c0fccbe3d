#pragma once
// The word files the Cross game keeps in the data folder: one word per line, each line ended by a
// line feed. A damaged file (bytes that are not UTF-8, a last line cut short) keeps its readable
// lines and is copied aside with a warning, so nothing it still holds is lost.

#include <string>
#include <unordered_set>
#include <vector>

namespace Model {

// A set of texts that remembers the order the texts came in.
class OrderedTextSet {
public:
    // True when the text was new.
    bool add(const std::string& text);
    bool contains(const std::string& text) const { return index_.contains(text); }
    const std::vector<std::string>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    void clear();

private:
    std::vector<std::string> items_;
    std::unordered_set<std::string> index_;
};

struct WordListRead {
    OrderedTextSet words;
    // The file exists but could not be read: writing it now would lose the words it holds.
    bool readFailed = false;
    // Some lines were dropped (and the original copied aside).
    bool damaged = false;
};

// The words as file text, each line ended by a line feed.
std::string wordListText(const OrderedTextSet& words);

// `what` names the file in the warning ("Bonus word file").
WordListRead readWordListFile(const std::string& path, const std::string& what);

}  // namespace Model

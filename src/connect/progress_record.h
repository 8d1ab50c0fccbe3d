#pragma once
// The in-level progress of a Connect level as one stored text: the found answers joined by ",",
// then ";", then one field per answer in play order, each followed by ",": empty for a found
// answer, else the answer's leading letters whose tiles are revealed ("DAN;,,SA,").

#include <optional>
#include <string>
#include <vector>

namespace connect {

struct ProgressRecord {
    std::vector<std::string> found;
    // Per answer: its revealed leading letters ("" for none or for a found answer).
    std::vector<std::string> revealed;
};

std::string formatProgress(const ProgressRecord& record);
// The record's two parts; nullopt when it has no ";".
std::optional<ProgressRecord> parseProgress(const std::string& text);

// A record that belongs to a level: every found word is an answer, and not every answer is found.
bool belongsTo(const ProgressRecord& record, const std::vector<std::string>& answers);

}  // namespace connect

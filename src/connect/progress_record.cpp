/*
 * Turns a level's progress into one text and back, and checks whether a parsed record fits a given
 * answer list. Nothing is escaped, so words must not contain a comma or a semicolon.
 */
#include "connect/progress_record.h"

#include <algorithm>

#include "frame/util/text_split.h"

namespace connect {

std::string formatProgress(const ProgressRecord& record) {
    std::string out;
    for (std::size_t i = 0; i < record.found.size(); ++i) {
        if (i) out += ',';
        out += record.found[i];
    }
    out += ';';
    for (const std::string& field : record.revealed) out += field + ',';
    return out;
}

std::optional<ProgressRecord> parseProgress(const std::string& text) {
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string::npos) return std::nullopt;
    ProgressRecord record;
    const std::string first = text.substr(0, semicolon);
    const std::string second = text.substr(semicolon + 1);
    // Without this check, found might gain an empty word, which belongsTo would look for among the
    // answers.
    if (!first.empty()) record.found = frame::split(first, ',');
    record.revealed = frame::split(second, ',');
    return record;
}

bool belongsTo(const ProgressRecord& record, const std::vector<std::string>& answers) {
    // As many found words as answers means a finished level: 3 of 3 is refused, 2 of 3 goes on to
    // the word check.
    if (record.found.size() >= answers.size()) return false;
    return std::all_of(record.found.begin(), record.found.end(), [&](const std::string& word) {
        return std::find(answers.begin(), answers.end(), word) != answers.end();
    });
}

}  // namespace connect

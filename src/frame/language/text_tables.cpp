/*
 * Turns the JSON files of one language folder into two views of the same texts: a table for each
 * file and one merged table. ReadJosnFiles clears both and refills them through ReadTextAsset. The
 * two lookups only read them and return a copy of the text found or of the caller's fallback.
 */
#include "frame/language/text_tables.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "engine/io/json.h"

namespace Language {

void TextTables::ReadJosnFiles(const std::string& folder, std::string_view languageName,
                               bool logFolder) {
    // Cleared before the read, so a folder without files leaves empty tables and not the previous
    // language's texts.
    strings_ = {};
    stringsByFile_ = {};
    files_ = {};
    if (logFolder) engine::log::info(folder);

    std::vector<engine::TextAsset> assets;
    // Without a current engine the list stays empty, and the load ends in the same error as an
    // empty folder.
    if (engine::Engine* e = engine::Engine::current()) assets = e->resources().loadAllText(folder);
    if (assets.empty()) {
        engine::log::error("Localization Files Not Found : " + std::string(languageName));
        return;
    }
    for (const engine::TextAsset& asset : assets) ReadTextAsset(asset.name, asset.text);
}

void TextTables::ReadTextAsset(const std::string& fileName, std::string_view text) {
    engine::json::Result<engine::json::OrderedValue> parsed = engine::json::parseOrdered(text);
    if (!parsed || !parsed->is_object()) {
        // A broken file loses its own texts only; every lookup into it falls back.
        engine::log::error(
            "Localization File Not Readable : " + fileName +
            (parsed ? std::string(" : not an object") : " : " + parsed.error.describe()));
        return;
    }
    files_.push_back(fileName);
    StringMap& inner = stringsByFile_[fileName];
    for (const auto& [key, value] : parsed->items()) {
        // A value that is not a string is kept as its JSON text, so the number 5 becomes "5".
        std::string textValue = value.is_string() ? value.get<std::string>() : value.dump();
        // The file's own table takes the key even when the merged table already has it from an
        // earlier file, so GetFromFile and GetStringByKey can return different texts for one key.
        inner[key] = textValue;
        if (strings_.contains(key)) {
            engine::log::warning("Duplicate string : " + fileName + " : " + key);
        } else {
            strings_.emplace(key, std::move(textValue));
        }
    }
}

std::string TextTables::GetFromFile(std::string_view groupId, std::string_view key,
                                    std::string_view fallback) const {
    auto file = stringsByFile_.find(std::string(groupId));
    if (file == stringsByFile_.end()) {
        engine::log::warning("Localization File Not Found : " + std::string(groupId));
        return std::string(fallback);
    }
    auto text = file->second.find(std::string(key));
    if (text == file->second.end()) {
        engine::log::warning("Localization Key Not Found : " + std::string(key));
        return std::string(fallback);
    }
    return text->second;
}

std::string TextTables::GetStringByKey(std::string_view key, std::string_view fallback,
                                       std::string_view languageName) const {
    auto text = strings_.find(std::string(key));
    if (text != strings_.end()) return text->second;
    engine::log::warning(
        engine::culture::format("Localization Key Not Found {0} : {1} ", languageName, key));
    return std::string(fallback);
}

}  // namespace Language

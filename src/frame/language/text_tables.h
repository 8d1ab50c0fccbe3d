#pragma once
// The text tables of one language, shared by the four text services: every file of the
// language's resource folder by name, and all their keys together, the first file read keeping a
// repeated key.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Language {

using StringMap = std::unordered_map<std::string, std::string>;

class TextTables {
public:
    // Public read-and-replace tables, as the services' callers use them.
    std::vector<std::string>& Files() { return files_; }
    std::unordered_map<std::string, StringMap>& StringsByFile() { return stringsByFile_; }
    StringMap& Strings() { return strings_; }
    const std::vector<std::string>& Files() const { return files_; }
    const std::unordered_map<std::string, StringMap>& StringsByFile() const {
        return stringsByFile_;
    }
    const StringMap& Strings() const { return strings_; }

    // The text of `key` in the file `groupId`, else `fallback` with a warning.
    std::string GetFromFile(std::string_view groupId, std::string_view key,
                            std::string_view fallback) const;
    // The text of `key` in any file, else `fallback` with a warning naming the language.
    std::string GetStringByKey(std::string_view key, std::string_view fallback,
                               std::string_view languageName) const;

protected:
    // Drops the earlier tables and reads every text resource of `folder`; `languageName` names
    // the language in the error for an empty folder.
    void ReadJosnFiles(const std::string& folder, std::string_view languageName, bool logFolder);
    void ReadTextAsset(const std::string& fileName, std::string_view text);

private:
    std::vector<std::string> files_;
    std::unordered_map<std::string, StringMap> stringsByFile_;
    StringMap strings_;
};

}  // namespace Language

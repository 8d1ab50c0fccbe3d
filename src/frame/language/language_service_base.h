#pragma once
// What the four text services share: a configuration resource names the languages; the current
// language's folder is read into tables; texts are looked up by file and key or by key alone,
// with a fallback. Each service supplies its resources and its start language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "frame/language/text_tables.h"

namespace Language {

// Where a service finds its texts: the configuration resource, and the folder of language N as
// prefix + N + suffix.
struct ServiceResources {
    std::string_view configResource;
    std::string_view folderPrefix;
    std::string_view folderSuffix;
    bool logFolder = true;            // the folder path is written as an info line before reading
    bool defaultMemberStarts = true;  // the config member "Default" names the start language
};

template <class Info>
class LanguageServiceBase : public TextTables {
public:
    const Info& Language() const { return language_; }
    // Switches the language and reads its folder, also when it is the current one; a language
    // the configuration does not name is logged and taken anyway.
    void Language(const Info& value) {
        if (!HasLanguage(value)) engine::log::error("Invalid Language " + value.Name);
        language_ = value;
        ReadJosnFiles();
    }

    const std::vector<Info>& Languages() const { return languages_; }
    const std::vector<std::string>& LanguageNames() const { return languageNames_; }

    std::string GetStringByKey(std::string_view key, std::string_view fallback) const {
        return TextTables::GetStringByKey(key, fallback, language_.Name);
    }

    // Reads the configuration and loads the start language.
    void LoadContent() {
        engine::json::OrderedValue config = engine::json::OrderedValue::object();
        std::optional<std::string> text;
        if (engine::Engine* e = engine::Engine::current())
            text = e->resources().loadText(resources_.configResource);
        auto parsed = text ? engine::json::parseOrdered(*text)
                           : engine::json::Result<engine::json::OrderedValue>{};
        if (parsed && parsed->is_object()) {
            config = std::move(*parsed);
        } else {
            // A packaging fault: the service still answers, with English and fallbacks.
            engine::log::error("Localization config missing or not an object : " +
                               std::string(resources_.configResource));
        }
        afterConfigLoaded();
        LoadAllLanguages(config);
    }

protected:
    explicit LanguageServiceBase(ServiceResources resources)
        : resources_(resources), language_("English") {
        languages_.push_back(Info::English);
    }
    virtual ~LanguageServiceBase() = default;

    // The start language before the configuration is read: English, unless the service says.
    virtual Info initialLanguage() const { return Info::English; }
    virtual void afterConfigLoaded() {}
    virtual void afterFilesRead() {}

private:
    bool HasLanguage(const Info& language) const {
        for (const Info& known : languages_)
            if (known.Equals(language)) return true;
        return false;
    }

    void LoadAllLanguages(const engine::json::OrderedValue& config) {
        Info start = initialLanguage();
        for (const auto& [key, value] : config.items()) {
            Info info(value.is_string() ? value.template get<std::string>() : value.dump());
            languageNames_.push_back(info.Name);
            languages_.push_back(info);
            if (resources_.defaultMemberStarts && key == "Default") start = info;
        }
        Language(start);
    }

    void ReadJosnFiles() {
        std::string folder = std::string(resources_.folderPrefix) + language_.Name +
                             std::string(resources_.folderSuffix);
        TextTables::ReadJosnFiles(folder, language_.Name, resources_.logFolder);
        afterFilesRead();
    }

    ServiceResources resources_;
    std::vector<Info> languages_;
    std::vector<std::string> languageNames_;
    Info language_;
};

}  // namespace Language

// The files every language shares: the strategy configurations and the localization tables.

#include <set>

#include "engine/io/json.h"
#include "wordgen/cross.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

// A file that is missing or does not parse is reported and left out, and the remaining ones are
// still checked.
void checkConfigs(Checker& c) {
    const Language& us = *findLanguage("us");
    // The packs of all the English Cross chapters together, which is the least length chapter_beat
    // may have below.
    std::size_t packs = 0;
    for (const CrossChapter& ch : crossChapters(us, us.crossLevelCount)) packs += ch.packs.size();
    for (const char* name : {"quillMoor/Config/cross_config", "quillMoor/Config/cross_config_moors",
                             "quillMoor/Config/cross_config_vantry"}) {
        const Place file{"", name};
        std::optional<std::string> text = c.plain(file);
        if (!text) continue;
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        if (!doc || !doc->contains("update") || !doc->contains("strategy")) {
            c.fail(file, "is not a strategy document");
            continue;
        }
        const auto& s = (*doc)["strategy"];
        // A missing key arrives here as a default Value, which is no array, so an absent, a
        // mistyped and an empty list all give the same problem.
        auto nonEmpty = [&](const engine::json::Value& v, const std::string& what) {
            if (!v.is_array() || v.empty()) c.fail(file, what + " is empty");
        };
        nonEmpty(s.value("fillletter_levels", engine::json::Value()), "fillletter_levels");
        nonEmpty(s.value("lettercnt_levels", engine::json::Value()), "lettercnt_levels");
        for (const char* user : {"pay_user", "nopay_user"}) {
            // A missing user becomes an empty object, so the lookups below still run and each of
            // its three lists is reported.
            const auto& u = s.value(user, engine::json::Value::object());
            nonEmpty(u.value("package_reward", engine::json::Value()),
                     std::string(user) + ".package_reward");
            nonEmpty(u.value("daily_reward", engine::json::Value()),
                     std::string(user) + ".daily_reward");
            // The object default lets the second lookup work when spin_reward itself is missing;
            // that too ends as a problem with its items.
            nonEmpty(u.value("spin_reward", engine::json::Value::object())
                         .value("items", engine::json::Value()),
                     std::string(user) + ".spin_reward.items");
        }
        const auto beat = s.value("chapter_beat", engine::json::Value::array());
        // Entries that are no number add 0. The list passes when it has at least `packs` entries
        // and its sum is not 0: for three packs, 0, 0, 5 passes, while 0, 0, 0 and the two entries
        // 4, 5 fail.
        int sum = 0;
        for (const auto& b : beat) sum += b.is_number() ? b.get<int>() : 0;
        if (beat.size() < packs || sum == 0)
            c.fail(file, "chapter_beat needs a non-zero entry for each of the " +
                             std::to_string(packs) + " English packs");
    }
    const Place search{"", "Config/search_test"};
    if (std::optional<std::string> text = c.plain(search)) {
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        const char* keys[] = {"InitialCoins",     "HintPrice", "Package_reward", "RemoveADS_Level",
                              "FullScreenADS",    "BonusWord", "Video",          "SpecialOffer",
                              "SpecialWordcoins", "Review",    "DailySpin",      "Update"};
        if (!doc || !doc->contains("Strategies")) {
            c.fail(search, "has no Strategies");
        } else {
            const auto& s = (*doc)["Strategies"];
            // Only the presence of a key is tested here; of these, Review and DailySpin are looked
            // into further below.
            for (const char* key : keys)
                if (!s.contains(key)) c.fail(search, std::string("lacks ") + key);
            // Without Review or TypeArr this is an empty array, which the size test reports and
            // the loop passes over.
            const auto& types = s.value("Review", engine::json::Value::object())
                                    .value("TypeArr", engine::json::Value::array());
            if (types.size() != 3) c.fail(search, "Review.TypeArr needs 3 entries");
            // Each level must be below the length of its own Type list: with four entries, level 3
            // passes and level 4 is reported. A missing Type counts as length 0.
            for (const auto& t : types)
                for (const auto& level : t.value("Level", engine::json::Value::array()))
                    if (level.get<int>() >=
                        static_cast<int>(t.value("Type", engine::json::Value::array()).size()))
                        c.fail(search, "a Review Type list is shorter than its levels");
            // An entry without Prob adds 0. Weights of 5, 3 and 2 pass; a missing DailySpin sums
            // to 0 and is reported here as well as by the key test.
            int prob = 0;
            for (const auto& d : s.value("DailySpin", engine::json::Value::array()))
                prob += d.value("Prob", 0);
            if (prob != 10) c.fail(search, "the DailySpin weights do not add up to 10");
        }
    }
}

void checkLocalization(Checker& c) {
    // A table's path is folder + name + sub + "/strings", for example
    // "Localization_Sea/German/Language/strings". The values in `config` are compared with the
    // bare name.
    struct Service {
        const char* config;
        const char* folder;
        const char* sub;
        std::vector<std::string> names;
    };
    std::vector<std::string> all, cross;
    for (const Language& l : languages()) {
        all.emplace_back(l.folder);
        // Index 15 is still included; languages from 16 on are expected only in the lists built
        // from `all`.
        if (l.index <= 15) cross.emplace_back(l.folder);
    }
    // LocalizationConfig stands here twice because its folders hold two tables: one directly in
    // the folder, expected for `cross`, and one under /Language, expected for `all`.
    const Service services[] = {
        {"sp_LocalizationConfig", "sp_Localization/", "", all},
        {"LocalizationConfig", "Localization/", "", cross},
        {"LocalizationConfig", "Localization/", "/Language", all},
        {"Localization_Sea",
         "Localization_Sea/",
         "/Language",
         {"English", "French", "German", "Spain", "Portuguesa"}},
    };
    for (const Service& s : services) {
        const Place config{"", s.config};
        std::optional<std::string> text = c.plain(config);
        if (!text) continue;
        engine::json::Result<engine::json::Value> folders = engine::json::parse(*text);
        // Stays empty when the config does not parse or is no object; then each expected name is
        // reported as not listed, and the tables are still checked.
        std::set<std::string> listed;
        if (folders && folders->is_object())
            for (const auto& [key, value] : folders->items())
                if (value.is_string()) listed.insert(value.get<std::string>());
        // Filled when the loop reaches "English", so that name must come before the others of its
        // service: a table read earlier would be compared with an empty set. Each service starts
        // afresh, as its tables have keys of their own.
        std::set<std::string> englishKeys;
        for (const std::string& name : s.names) {
            const Place path{"", s.folder + name + s.sub + "/strings"};
            if (!listed.count(name)) c.fail(config, "does not list " + name);
            std::optional<std::string> table = c.plain(path);
            if (!table) continue;
            engine::json::Result<engine::json::Value> doc = engine::json::parse(*table);
            if (!doc || !doc->is_object()) {
                c.fail(path, "is not a flat JSON object");
                continue;
            }
            std::set<std::string> keys;
            for (const auto& [key, value] : doc->items()) {
                // The key is kept even when its value is no string, so a bad value is not reported
                // a second time as a differing key.
                keys.insert(key);
                if (!value.is_string()) c.fail(path, "the text of '" + key + "' is not a string");
            }
            if (name == "English")
                englishKeys = keys;
            else if (keys != englishKeys)
                c.fail(path, "has other keys than the English table");
        }
    }
}

}  // namespace wordgen

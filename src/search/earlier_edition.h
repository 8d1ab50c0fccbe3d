#pragma once
// The earlier, separate edition of the Search game as the app package reaches it through the
// Android bridge (its class com.brisk.vellum.glimmerash.model.GameModel): whether one of its save
// files exists and the best times it holds. Off a phone there is none, so nothing is imported.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace search {

class EarlierEdition {
public:
    virtual ~EarlierEdition() = default;
    // GameModel.isFileExist(activity, fileName).
    virtual bool isFileExist(const std::string& activity, const std::string& fileName) = 0;
    // GameModel.readGameFromFile(activity, fileName).getBestTimeList(): per pack the texts of its
    // puzzles' best times; nullopt when the file gave no game object. A time may be empty.
    virtual std::optional<std::vector<std::vector<std::string>>> readBestTimes(
        const std::string& activity, const std::string& fileName) = 0;
};

// The edition the import asks; null (the default) when the package holds none.
EarlierEdition* earlierEdition();
// Installs the platform's bridge to the edition, or a test's script; null removes it.
void setEarlierEdition(std::shared_ptr<EarlierEdition> edition);

}  // namespace search

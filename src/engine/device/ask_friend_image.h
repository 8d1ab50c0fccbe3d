#pragma once
// The stand-in for the app package's ask-a-friend picture builder: it keeps the cells and wheel
// letters it is given and saves them as a JPEG picture. Drawing the letters takes fonts, so the
// renderer may give a painter; without one the cells are drawn as coloured blocks.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/android.h"
#include "engine/device/journal.h"

namespace engine {

struct AskFriendPicture {
    enum class CellKind { Letter, NotFound, Special };
    struct Cell {
        CellKind kind = CellKind::NotFound;
        char32_t letter = 0;
    };
    int mode = 0;
    int columns = 0;
    int rows = 0;
    // By (column, row); a cell sent twice (where two words cross) keeps the last call.
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<char32_t> keys;  // wheel letters by index
    std::string title;
    std::string caption;
};

using AskFriendPainter = std::function<std::optional<ScreenPixels>(const AskFriendPicture&)>;

// Where paintAskFriendBlocks puts a cell and a wheel letter: left, top and side in pixels.
struct AskFriendBlock {
    int x = 0, y = 0, side = 0;
};
AskFriendBlock askFriendCellBlock(int column, int row);
AskFriendBlock askFriendKeyBlock(const AskFriendPicture& picture, int index);

// Coloured blocks for the cells and a row of blocks for the wheel letters.
ScreenPixels paintAskFriendBlocks(const AskFriendPicture& picture);

class AskFriendImageStandIn final : public AskFriendImageBuilder {
public:
    // `folder` is where the picture is saved; empty = nothing can be saved.
    AskFriendImageStandIn(AskFriendPicture picture, std::filesystem::path folder,
                          AskFriendPainter painter, DeviceJournal& journal);

    void setTableItem(int column, int row, char32_t letter) override;
    void setTableItemNotFound(int column, int row) override;
    void setTableItemSpecial(int column, int row) override;
    void setKeyChar(int index, char32_t letter) override;
    std::string saveAsExternalFiles(const std::string& fileName, const std::string& title,
                                    const std::string& caption) override;

    const AskFriendPicture& picture() const { return picture_; }

private:
    void setCell(int column, int row, AskFriendPicture::Cell cell);

    AskFriendPicture picture_;
    std::filesystem::path folder_;
    AskFriendPainter painter_;
    DeviceJournal& journal_;
};

}  // namespace engine

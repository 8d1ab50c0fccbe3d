/*
 * Records an ask-a-friend picture one cell or wheel letter at a time, then turns it into a JPEG on
 * disk. Each setter writes its call to the journal before it changes the stored picture, so the
 * journal shows the calls in the order they were made. Nothing is drawn until saveAsExternalFiles,
 * which hands the whole picture to the painter or, without one, to paintAskFriendBlocks. The block
 * functions alone decide the layout, so the positions they report match the pixels that are
 * painted.
 */
#include "engine/device/ask_friend_image.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/io/text.h"

namespace engine {
namespace {

// Pixels. Neighbouring blocks start kCell + kGap = 70 apart.
constexpr int kCell = 64;
constexpr int kGap = 6;
constexpr int kMargin = 24;

struct Rgb {
    std::uint8_t r, g, b;
};

// Clips to the image on all four sides, so a block partly or wholly outside it is cut off rather
// than written past the buffer.
void fillRect(ScreenPixels& image, int x, int y, int w, int h, Rgb colour) {
    for (int row = std::max(0, y); row < std::min(image.height, y + h); ++row) {
        for (int col = std::max(0, x); col < std::min(image.width, x + w); ++col) {
            // Three bytes per pixel, rows from the top; widened before multiplying so that a large
            // picture does not overflow int.
            std::size_t at =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                 static_cast<std::size_t>(col)) *
                3;
            image.rgb[at] = colour.r;
            image.rgb[at + 1] = colour.g;
            image.rgb[at + 2] = colour.b;
        }
    }
}

std::string cellText(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

}  // namespace

// Cell (2, 1) starts at x = 24 + 2 * 70 = 164 and y = 24 + 70 = 94.
AskFriendBlock askFriendCellBlock(int column, int row) {
    return {kMargin + column * (kCell + kGap), kMargin + row * (kCell + kGap), kCell};
}

// The wheel letters sit one margin below the grid. With 5 rows the grid ends at 24 + 344 = 368, so
// they start at 48 + 350 - 6 = 392.
AskFriendBlock askFriendKeyBlock(const AskFriendPicture& picture, int index) {
    const int rows = std::max(1, picture.rows);
    return {kMargin + index * (kCell + kGap), kMargin * 2 + rows * (kCell + kGap) - kGap, kCell};
}

ScreenPixels paintAskFriendBlocks(const AskFriendPicture& picture) {
    // An empty picture is still drawn as one cell, which keeps the image size positive.
    const int columns = std::max(1, picture.columns);
    const int rows = std::max(1, picture.rows);
    const int keys = static_cast<int>(picture.keys.size());
    const int gridWidth = columns * (kCell + kGap) - kGap;
    // Without keys the sum would be -6, hence the floor at 0.
    const int keysWidth = std::max(0, keys * (kCell + kGap) - kGap);
    ScreenPixels image;
    // The wider of the grid and the key row sets the width: 5 columns need 344 and 7 keys need
    // 484, so the image is 484 + 48 = 532 wide.
    image.width = std::max(gridWidth, keysWidth) + 2 * kMargin;
    image.height = rows * (kCell + kGap) - kGap + 3 * kMargin + kCell;
    image.rgb.assign(
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3, 0);
    fillRect(image, 0, 0, image.width, image.height, {28, 52, 96});
    for (const auto& [at, cell] : picture.cells) {
        const auto [column, row] = at;
        Rgb colour = cell.kind == AskFriendPicture::CellKind::Letter    ? Rgb{250, 250, 250}
                     : cell.kind == AskFriendPicture::CellKind::Special ? Rgb{245, 190, 40}
                                                                        : Rgb{150, 160, 180};
        const AskFriendBlock b = askFriendCellBlock(column, row);
        fillRect(image, b.x, b.y, b.side, b.side, colour);
    }
    for (int i = 0; i < keys; ++i) {
        const AskFriendBlock b = askFriendKeyBlock(picture, i);
        fillRect(image, b.x, b.y, b.side, b.side, {250, 120, 60});
    }
    return image;
}

AskFriendImageStandIn::AskFriendImageStandIn(AskFriendPicture picture, std::filesystem::path folder,
                                             AskFriendPainter painter, DeviceJournal& journal)
    : picture_(std::move(picture)),
      folder_(std::move(folder)),
      painter_(std::move(painter)),
      journal_(journal) {}

// Overwrites whatever the cell held, kind and letter together.
void AskFriendImageStandIn::setCell(int column, int row, AskFriendPicture::Cell cell) {
    picture_.cells[{column, row}] = cell;
}

void AskFriendImageStandIn::setTableItem(int column, int row, char32_t letter) {
    journal_.call("askFriend", "setTableItem",
                  cellText(column, row) + "," + culture::toUtf8(letter));
    setCell(column, row, {AskFriendPicture::CellKind::Letter, letter});
}

void AskFriendImageStandIn::setTableItemNotFound(int column, int row) {
    journal_.call("askFriend", "setTableItemNotFound", cellText(column, row));
    setCell(column, row, {AskFriendPicture::CellKind::NotFound, 0});
}

void AskFriendImageStandIn::setTableItemSpecial(int column, int row) {
    journal_.call("askFriend", "setTableItemSpecial", cellText(column, row));
    setCell(column, row, {AskFriendPicture::CellKind::Special, 0});
}

void AskFriendImageStandIn::setKeyChar(int index, char32_t letter) {
    journal_.call("askFriend", "setKeyChar", std::to_string(index) + "," + culture::toUtf8(letter));
    // A negative index stays in the journal but changes nothing in the picture.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Letters may arrive in any order: index 3 on an empty wheel makes four entries, the first
    // three blank until they are set.
    if (picture_.keys.size() <= at) picture_.keys.resize(at + 1, U' ');
    picture_.keys[at] = letter;
}

// Returns the path of the written file, or an empty string when there is no folder, no picture or
// no successful write.
std::string AskFriendImageStandIn::saveAsExternalFiles(const std::string& fileName,
                                                       const std::string& title,
                                                       const std::string& caption) {
    picture_.title = title;
    picture_.caption = caption;
    std::string path;
    std::optional<std::filesystem::path> file;
    if (!folder_.empty()) file = joinUnder(folder_, fileName);
    if (!file) {
        log::error("Ask-a-friend picture: no folder to save '" + fileName + "' in");
    } else {
        // A painter that returns nothing is not replaced by the blocks; the save then fails with
        // "no picture".
        std::optional<ScreenPixels> pixels =
            painter_ ? painter_(picture_) : std::optional(paintAskFriendBlocks(picture_));
        std::string error;
        std::optional<std::vector<std::uint8_t>> jpeg;
        if (pixels)
            jpeg = encodeJpeg({pixels->rgb, pixels->width, pixels->height, PixelFormat::Rgb8},
                              kDefaultJpegQuality, &error);
        if (!jpeg)
            log::error("Ask-a-friend picture could not be drawn: " +
                       (error.empty() ? std::string("no picture") : error));
        else if (writeFileAtomic(*file, *jpeg))
            path = file->string();
    }
    // Journalled on failure too, with nothing after the arrow.
    journal_.call("askFriend", "saveAsExternalFiles", fileName + " -> " + path);
    return path;
}

}  // namespace engine

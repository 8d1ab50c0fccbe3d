/*
 * Defines the shared colour tables, parsing the hex strings through one helper. They are filled
 * during static initialisation, so the static initialiser of another source file must not read
 * them.
 */
#include "search/ui_color.h"

#include "frame/util/color_util.h"

namespace {

engine::Color hex(const char* text) {
    return VXUtils::ColorUtil::hexToColor(text);
}

}  // namespace

const std::array<engine::Color, 8> UIColor::answerColors = {
    hex("#00c2a0"), hex("#0092d7"), hex("#ff51a7"), hex("#ab3af3"),
    hex("#f04e51"), hex("#ffa800"), hex("#3bb500"), hex("#5e61fb")};

const std::array<engine::Color, 7> UIColor::directoryColors = {
    hex("#7be833"), hex("#00baff"), hex("#546cff"), hex("#c965f8"),
    hex("#f86569"), hex("#e8c033"), hex("#1ae0d4")};

const engine::Color UIColor::LevelLock_0_Con{0, 212.f / 255, 1, 1};
const engine::Color UIColor::LevelLock_1_Con{158.f / 255, 158.f / 255, 158.f / 255, 1};

// libFuzzer target: any text through the JSON parser, the order-keeping DOM and the mapping of a
// level file, a top-level array and the settings.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::json::parse(text);
    auto ordered = engine::json::parseOrdered(text);
    if (parsed.value.has_value() != ordered.value.has_value()) __builtin_trap();
    if (!parsed) return 0;
    auto levels = engine::json::map<engine::fuzz::LevelFile>(*parsed);
    auto chapters = engine::json::map<std::vector<engine::fuzz::Chapter>>(*parsed);
    auto settings = engine::Settings::fromJson(*parsed);
    // A failure always names its place; a success never carries an error.
    for (const engine::json::Error* e : {&levels.error, &chapters.error, &settings.error})
        if (e->isSyntax()) __builtin_trap();
    if (levels && !levels.error.message.empty()) __builtin_trap();
    return 0;
}

// libFuzzer target: any text through the XML reader; what it reads must save and read again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::xml::Parsed parsed = engine::xml::parse(text);
    if (!parsed) {
        if (parsed.error.line == 0) __builtin_trap();
        return 0;
    }
    engine::xml::Parsed again = engine::xml::parse(engine::xml::toText(*parsed.document));
    if (!again) __builtin_trap();
    return 0;
}

// libFuzzer target: any bytes as an archive, read entry by entry with the games' password.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/io/zip.h"
#include "seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nearly every input is a damaged archive; writing each warning to stderr only slows the run.
    engine::log::setSink([](const engine::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small cap keeps archives that claim huge entries from exhausting the fuzzer's memory.
    engine::ZipReader reader(std::span<const std::uint8_t>(data, size), engine::fuzz::kPassword,
                             1u << 20);
    for (std::size_t i = 0; i < reader.entries().size(); ++i) {
        auto entry = reader.read(i);
        if (entry && entry->size() != reader.entries()[i].size) __builtin_trap();
    }
    return 0;
}

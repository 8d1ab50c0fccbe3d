// The io layer's budgets: one 1 MB AES-256 archive entry read within 15 ms, a 1 MB JSON
// document parsed and mapped onto typed objects within 80 ms, and a frame's HTTP poll with a
// request open within 0.02 ms.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/zip.h"

namespace {

// A level file's shape: the bulk data the games map.
struct Word {
    std::string puzzle;
    int row = 0, column = 0, direction = 0;
};
// Each key must match the one levelJson writes, as this is where a JSON name is tied to its
// member.
void mapJson(engine::json::Fields& f, Word& v) {
    f("puzzle", v.puzzle)("row", v.row)("column", v.column)("direction", v.direction);
}
struct Level {
    std::vector<Word> PuzzleItems;
    std::string words;
    int rowLength = 0, columnLength = 0, order = 0;
};
void mapJson(engine::json::Fields& f, Level& v) {
    // The vector's elements are mapped by the Word overload, as LevelFile's are by this one.
    f("PuzzleItems", v.PuzzleItems)("words", v.words)("rowLength", v.rowLength);
    f("columnLength", v.columnLength)("order", v.order);
}
struct LevelFile {
    std::vector<Level> LevelItems;
};
void mapJson(engine::json::Fields& f, LevelFile& v) {
    f("LevelItems", v.LevelItems);
}

// About `bytes` of level JSON.
std::string levelJson(std::size_t bytes) {
    std::string text = "{\"LevelItems\": [";
    const char* words[] = {"CAT", "ACT", "TACO", "COAT", "OCTA", "TOCA"};
    // The size is checked before each level, so the text ends up to one level and the closing
    // brackets over the target. With a target of 0 no level is written and the list is empty but
    // still valid JSON.
    for (int order = 1; text.size() < bytes; ++order) {
        if (order > 1) text += ", ";
        text += "{\"words\": \"TACO\", \"rowLength\": 5, \"columnLength\": 6, \"order\": " +
                std::to_string(order) + ", \"PuzzleItems\": [";
        for (int i = 0; i < 6; ++i) {
            if (i > 0) text += ", ";
            // Positions stay on the 5 by 6 board: i = 5 gives row 0, column 5 and direction 1. The
            // loop's bound of six must not pass the number of words.
            text += "{\"puzzle\": \"" + std::string(words[i]) +
                    "\", \"row\": " + std::to_string(i % 5) + ", \"column\": " + std::to_string(i) +
                    ", \"direction\": " + std::to_string(i % 2) + "}";
        }
        text += "]}";
    }
    return text + "]}";
}

void BM_ZipReadAes256Entry1MB(benchmark::State& state) {
    const std::string text = levelJson(1 << 20);
    std::vector<engine::ZipFileToWrite> files{{"us_levels.txt", text}};
    auto archive = engine::writeZip(files, "k3y!Pa55", engine::ZipEncryption::Aes256);
    if (!archive) return state.SkipWithError("cannot write the archive");
    for (auto _ : state) {
        // A new reader in every round puts opening the archive with its password into the measured
        // time, together with the read.
        engine::ZipReader reader(*archive, "k3y!Pa55");
        auto entry = reader.read(0);
        if (!entry) return state.SkipWithError(reader.error().c_str());
        benchmark::DoNotOptimize(entry->data());
    }
    // Counts the unpacked text, not the archive's size, so the throughput is in bytes of content.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ZipReadAes256Entry1MB)->Unit(benchmark::kMillisecond);

void BM_JsonParseAndMap1MB(benchmark::State& state) {
    const std::string text = levelJson(1 << 20);
    for (auto _ : state) {
        // The typed objects are built and freed within the round, so the time includes their
        // destruction.
        auto levels = engine::json::read<LevelFile>(text);
        if (!levels) return state.SkipWithError(levels.error.describe().c_str());
        benchmark::DoNotOptimize(levels->LevelItems.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseAndMap1MB)->Unit(benchmark::kMillisecond);

// A loopback socket that takes connections and never answers, so the request stays open.
int silentListener(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one when binding; getsockname then
    // reads it back for the caller.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(fd, 8);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // The caller owns the descriptor and closes it. Nothing ever calls accept: the system
    // completes connections from the listen backlog by itself.
    return fd;
}

void BM_HttpPollWithOpenRequest(benchmark::State& state) {
    int port = 0;
    int fd = silentListener(port);
    engine::http::Client client;
    auto request = client.get("http://127.0.0.1:" + std::to_string(port) + "/config");
    for (int i = 0; i < 10; ++i) client.poll();  // connected and sent; now only waiting
    for (auto _ : state) client.poll();
    // Checked after the loop, because a request that had ended would mean some polls were timed
    // with nothing open; the result is then marked as an error.
    if (request.isDone()) state.SkipWithError("the request ended");
    request.release();
    ::close(fd);
}
BENCHMARK(BM_HttpPollWithOpenRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

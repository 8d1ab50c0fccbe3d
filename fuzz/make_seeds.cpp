// Writes a small starting corpus for each fuzz target: archives of every encryption, level and
// chapter JSON, settings, and a progress XML file. Usage: make_seeds <corpus folder>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/zip.h"
#include "seeds.h"

namespace {

// Creates the missing parent folders first, so main can name a target's folder before it exists.
// Opening the stream replaces an older seed of the same name.
void write(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void write(const std::filesystem::path& path, const std::string& text) {
    write(path, text.data(), text.size());
}

}  // namespace

// Exits with 2 unless given exactly one argument, and with 1 when an archive cannot be built. Each
// folder under the root bears the name of the fuzz target its seeds are for.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path root = argv[1];

    const std::string level =
        R"({"LevelItems": [{"words": "TACO", "rowLength": 3, "columnLength": 4, "order": 1,)"
        R"( "PuzzleItems": [{"puzzle": "CAT", "row": 0, "column": 1, "direction": 1}]}]})";
    // An empty entry with a trailing slash, a JSON entry and a plain text one, so the archives
    // hold a zero-length entry beside filled ones.
    std::vector<engine::ZipFileToWrite> files{
        {"levels/", ""}, {"us_levels.txt", level}, {"bonus.txt", "TACO-COT;OAT\nACT-TAC\n"}};
    int n = 0;
    for (auto how : {engine::ZipEncryption::None, engine::ZipEncryption::Traditional,
                     engine::ZipEncryption::Aes256}) {
        // The zip_reader target opens its input with this same password, so the encrypted seeds
        // can be decrypted there. The counter gives archive0 without encryption, archive1 with the
        // traditional one and archive2 with AES-256.
        auto bytes = engine::writeZip(files, engine::fuzz::kPassword, how);
        if (!bytes) return 1;
        write(root / "zip_reader" / ("archive" + std::to_string(n++)), bytes->data(),
              bytes->size());
    }

    write(root / "json_mapping" / "level", level);
    // A top-level array, unlike the level seed's object, because the target also maps its input to
    // a vector of Chapter.
    write(root / "json_mapping" / "chapters",
          R"([{"ChapterName": "Forest", "Packages": [{"Name": "Pine", "Count": 20}]}])");
    write(root / "json_mapping" / "settings",
          R"({"platform": "editor", "servers": {"config": "http://127.0.0.1:1"},)"
          R"( "archivePassword": "x", "analytics": {"attributionTokens": {"15": "abc123"}},)"
          R"( "device": {"installedPackages": ["a"]}, "adverts": {"bannerFill": false}})");

    write(root / "xml_reader" / "progress",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Glimmerash><PuzzlePacks>"
          "<PuzzlePack CanPlay=\"true\" Name=\"Animals\"><Puzzles><Puzzle><Name>Cats</Name>"
          "<Time>0</Time><Words><Word>CAT</Word></Words></Puzzle></Puzzles></PuzzlePack>"
          "</PuzzlePacks></Glimmerash>\n");
    return 0;
}

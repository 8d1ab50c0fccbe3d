// soundgen: writes the games' effect clips to <resources>/Sound/<name>.wav (or the folder given).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "soundgen/synth.h"

// Renders each clip to WAV bytes in memory and compares them with the file on disk, so unchanged
// clips are left alone. A changed clip is written to a .tmp file and renamed over the old one,
// which stays whole if the write fails. A failed clip is counted and the loop goes on; one failure
// is enough for exit code 1.
int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : SOUNDGEN_RESOURCE_DIR;
    const std::filesystem::path folder = root / "Sound";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const soundgen::Clip& clip : soundgen::effectClips()) {
        const std::filesystem::path file = folder / (std::string(clip.name) + ".wav");
        const std::filesystem::path temp = file.string() + ".tmp";
        const std::string bytes = soundgen::wavFile(clip.samples);
        {
            // An unchanged clip keeps its file.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream old;
            old << in.rdbuf();
            // A missing file leaves the stream in a failed state, so the empty text read from it
            // is not taken for a match.
            if (in && old.str() == bytes) continue;
        }
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.flush();
            if (!out) {
                std::cerr << "[error] Cannot write " << temp << "\n";
                ++failures;
                continue;
            }
        }
        std::filesystem::rename(temp, file, ec);
        if (ec) {
            std::cerr << "[error] Cannot replace " << file << ": " << ec.message() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

#include "frame/util/zip_compress.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/io/zip.h"
#include "harness.h"

namespace {

// The fixture roots carry their own settings, so their archives need not share the app's password.
constexpr const char* kPassword = "fixture-archive-pass";
constexpr const char* kText = "Привет 日本語 word\nsecond line";

std::vector<std::uint8_t> makeZip(std::vector<engine::ZipFileToWrite> files,
                                  const char* password = kPassword) {
    std::string error;
    auto zip = engine::writeZip(files, password, engine::ZipEncryption::Aes256, &error);
    if (!zip) throw std::runtime_error(error);
    return *zip;
}

// The second entry's data is damaged, so it fails after the first was read.
std::vector<std::uint8_t> damagedSecondEntry() {
    auto zip = makeZip({{"1.txt", "first"}, {"2.txt", "second entry with some length to it"}});
    const std::string name = "2.txt";
    auto at = std::search(zip.begin(), zip.end(), name.begin(), name.end());
    const std::size_t header = static_cast<std::size_t>(at - zip.begin()) - 30;
    const std::size_t extra = zip[header + 28] | (zip[header + 29] << 8);
    zip[header + 30 + name.size() + extra + 20] ^= 0x5A;
    return zip;
}

// A resource root of its own, with the archive password in its settings.
struct ZipResources {
    std::filesystem::path root = enginetest::makeTempDir("zip-resources");
    std::unique_ptr<enginetest::Harness> h;

    ZipResources() {
        std::filesystem::create_directories(root / "Zip");
        write("settings.json", std::string(R"({"archivePassword": ")") + kPassword + "\"}");
        write("Zip/one.bytes", makeZip({{"level.txt", kText}}));
        write("Zip/folders.bytes", makeZip({{"a/", ""}, {"a/b/", ""}}));
        write("Zip/other.bytes", makeZip({{"level.txt", kText}}, "another1"));
        write("Zip/several.bytes",
              makeZip({{"1.txt", "first"}, {"dir/", ""}, {"2.txt", "second"}, {"3.txt", ""}}));
        write("Zip/broken.bytes", std::string("PK\x03\x04 not really a zip archive"));
        enginetest::HarnessOptions options;
        options.resourceRoot = root;
        h = std::make_unique<enginetest::Harness>(options);
    }
    ~ZipResources() {
        h.reset();
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(engine::writeFileAtomic(root / name, bytes));
    }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::writeFileAtomic(root / name, std::span<const std::uint8_t>(bytes)));
    }
};

TEST(ZipCompressTest, ResourceForm) {
    ZipResources r;
    struct Case {
        const char* path;
        bool result;
        const char* text;     // what the caller's "before" text becomes
        const char* logLine;  // "" = nothing of ours logged
    } cases[] = {
        {"Zip/one", true, kText, ""},
        {"Zip/folders", true, "before", ""},
        {"Zip/several", true, "second", ""},
        {"Zip/other", false, "before", "get file faild"},
        {"Zip/broken", false, "before", "get file faild"},
        {"Zip/missing", false, "before",
         "[ZipUtility.UnzipFile]: no raw-bytes resource at 'Zip/missing'"},
        {"", false, "before", ""},
    };
    for (const auto& c : cases) {
        r.h->log().clear();
        std::string text = "before";
        EXPECT_EQ(ZipCompress::UnzipFile(std::string(c.path), text), c.result) << c.path;
        EXPECT_EQ(text, c.text) << c.path;
        if (*c.logLine) {
            EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Info, c.logLine)) << c.path;
        } else {
            EXPECT_FALSE(r.h->log().contains("get file faild")) << c.path;
            EXPECT_FALSE(r.h->log().contains("[ZipUtility.UnzipFile]")) << c.path;
        }
        for (const auto& line : r.h->log().lines())
            EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    }
}

TEST(ZipCompressTest, AFailureAfterAnEntryKeepsThatEntrysText) {
    ZipResources r;
    auto zip = damagedSecondEntry();
    std::string text;
    EXPECT_FALSE(ZipCompress::UnzipFile(&zip, text));
    EXPECT_EQ(text, "first");
    EXPECT_TRUE(r.h->log().contains(engine::LogLevel::Info, "get file faild"));
}

TEST(ZipCompressTest, ByteAndStreamForms) {
    ZipResources r;
    auto zip = makeZip({{"words.txt", kText}});
    std::string text;
    EXPECT_TRUE(ZipCompress::UnzipFile(&zip, text));
    EXPECT_EQ(text, kText);

    // The stream is read from its start wherever it stands.
    std::istringstream stream(std::string(zip.begin(), zip.end()));
    stream.seekg(0, std::ios::end);
    text.clear();
    EXPECT_TRUE(ZipCompress::UnzipFile(&stream, text));
    EXPECT_EQ(text, kText);

    text = "kept";
    EXPECT_FALSE(
        ZipCompress::UnzipFile(static_cast<const std::vector<std::uint8_t>*>(nullptr), text));
    EXPECT_FALSE(ZipCompress::UnzipFile(static_cast<std::istream*>(nullptr), text));
    EXPECT_EQ(text, "kept");
}

}  // namespace

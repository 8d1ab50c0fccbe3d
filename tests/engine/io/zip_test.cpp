/*
 * Writes archives in memory with writeZip and reads them back through ZipReader, for no
 * encryption, traditional encryption and AES-256. Opening yields the entry names and sizes, and
 * read(i) then gives an entry's data, or nullopt with the reason in error(). To keep the writer
 * and reader from merely agreeing with each other, one test reads an archive from another tool and
 * one inspects a written archive with libzip directly. The failure tests also capture the log,
 * because a failed read must leave a warning that does not reveal the archive's password.
 */
#include "engine/io/zip.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/core/log.h"

namespace engine {
namespace {

const std::string kPassword = "k3y!Pa55";
// The text has multi-byte characters, so its size() in bytes is larger than its letter count;
// entry sizes are compared in bytes.
const std::string kText = "héllo wörld – 日本語 – ภาษาไทย\nÇA VA\n";

std::vector<std::uint8_t> archiveOf(const std::vector<ZipFileToWrite>& files, ZipEncryption how,
                                    const std::string& password = kPassword) {
    std::string error;
    auto bytes = writeZip(files, password, how, &error);
    // A failed write is recorded without stopping the test. The caller then gets an empty vector,
    // which does not open as an archive.
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// "words.txt" holding "héllo wörld – 日本語\n", made by Info-ZIP's `zip -P k3y!Pa55`
// (traditional encryption, data descriptor after the data).
constexpr std::array<std::uint8_t, 172> kInfoZipArchive{
    0x50, 0x4b, 0x03, 0x04, 0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x2a, 0x7c, 0x9b, 0x5d, 0x55, 0x75,
    0xa9, 0x6f, 0x28, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x77, 0x6f,
    0x72, 0x64, 0x73, 0x2e, 0x74, 0x78, 0x74, 0x0c, 0x4f, 0x64, 0x89, 0xdb, 0x89, 0x1c, 0xab, 0x83,
    0xb8, 0xab, 0x5c, 0xfd, 0xc8, 0xa7, 0x91, 0x44, 0x8a, 0xc4, 0x2a, 0x0a, 0x17, 0xc1, 0xb0, 0x45,
    0x26, 0x41, 0x8d, 0xf9, 0x50, 0x25, 0xfd, 0x6f, 0x11, 0x21, 0xf9, 0xd4, 0x5d, 0x2b, 0x07, 0x50,
    0x4b, 0x07, 0x08, 0x55, 0x75, 0xa9, 0x6f, 0x28, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00, 0x50,
    0x4b, 0x01, 0x02, 0x1e, 0x03, 0x0a, 0x00, 0x09, 0x00, 0x00, 0x00, 0x2a, 0x7c, 0x9b, 0x5d, 0x55,
    0x75, 0xa9, 0x6f, 0x28, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xa4, 0x81, 0x00, 0x00, 0x00, 0x00, 0x77, 0x6f, 0x72,
    0x64, 0x73, 0x2e, 0x74, 0x78, 0x74, 0x50, 0x4b, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x37, 0x00, 0x00, 0x00, 0x5f, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST(ZipTest, ReadsEntriesInArchiveOrderWithNameAndSizeBeforeData) {
    // The repeated letter deflates to very little, so an entry size of 200000 can only be the
    // uncompressed length.
    const std::string big(200000, 'w');
    for (ZipEncryption how :
         {ZipEncryption::None, ZipEncryption::Traditional, ZipEncryption::Aes256}) {
        SCOPED_TRACE(static_cast<int>(how));
        // The name ending in a slash makes a folder entry. It has no data and stays unencrypted
        // even when the other entries are encrypted.
        auto bytes = archiveOf(
            {{"levels/us.txt", kText}, {"levels/", ""}, {"a.txt", big}, {"empty.txt", ""}}, how);
        ZipReader reader(bytes, kPassword);
        ASSERT_TRUE(reader.isOpen()) << reader.error();
        // Must be an assertion, since indexing a shorter list below would be undefined.
        ASSERT_EQ(reader.entries().size(), 4u);
        // The order in which the files were added, not sorted by name.
        EXPECT_EQ(reader.entries()[0].name, "levels/us.txt");
        EXPECT_EQ(reader.entries()[0].size, kText.size());
        EXPECT_EQ(reader.entries()[0].encrypted, how != ZipEncryption::None);
        EXPECT_TRUE(reader.entries()[1].isFolder());
        EXPECT_FALSE(reader.entries()[1].encrypted);
        EXPECT_EQ(reader.entries()[2].size, big.size());

        EXPECT_EQ(reader.read(0), kText);
        // An empty string is a successful read of nothing, distinct from the nullopt that means
        // failure.
        EXPECT_EQ(reader.read(1), "");
        EXPECT_EQ(reader.read(2), big);
        EXPECT_EQ(reader.read(3), "");
        EXPECT_EQ(reader.error(), "");
    }
}

TEST(ZipTest, ReadsATraditionalArchiveMadeByInfoZip) {
    ZipReader reader(kInfoZipArchive, kPassword);
    ASSERT_TRUE(reader.isOpen()) << reader.error();
    ASSERT_EQ(reader.entries().size(), 1u);
    EXPECT_EQ(reader.entries()[0].name, "words.txt");
    EXPECT_EQ(reader.read(0), "héllo wörld – 日本語\n");
}

TEST(ZipTest, AnArchiveWithoutPasswordReadsWhateverPasswordIsSet) {
    auto bytes = archiveOf({{"plain.txt", kText}}, ZipEncryption::None, "");
    // The second pass supplies a password that the entry does not need, and it must not get in the
    // way of the read.
    for (const std::string& password : {std::string(), kPassword}) {
        ZipReader reader(bytes, password);
        EXPECT_EQ(reader.read(0), kText);
    }
}

TEST(ZipTest, WrongOrMissingPasswordIsAnErrorThatNeverShowsThePassword) {
    const std::string wrong = "Wr0ngPwd";
    struct Case {
        ZipEncryption how;
        std::string password;
    };
    const Case cases[] = {
        {ZipEncryption::Aes256, wrong},
        {ZipEncryption::Aes256, ""},
        {ZipEncryption::Traditional, wrong},
        {ZipEncryption::Traditional, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        SCOPED_TRACE(c.password);
        // Deflated text, so a traditional key that slips past its one check byte still fails
        // on the data.
        auto bytes = archiveOf({{"us.txt", std::string(5000, 'x') + kText}}, c.how);
        // Declared before the reader so that warnings from opening are captured as well as those
        // from reading.
        LogCapture log;
        ZipReader reader(bytes, c.password);
        // A wrong password does not show at opening; it comes out only when the data is read.
        ASSERT_TRUE(reader.isOpen()) << "names and sizes are not encrypted";
        EXPECT_EQ(reader.entries()[0].name, "us.txt");
        EXPECT_EQ(reader.read(0), std::nullopt);
        EXPECT_NE(reader.error(), "");
        EXPECT_EQ(reader.error().find(kPassword), std::string::npos);
        // find("") returns 0 for every string, so without this condition the empty-password cases
        // would fail whatever the message said.
        if (!c.password.empty()) {
            EXPECT_EQ(reader.error().find(c.password), std::string::npos);
        }
        EXPECT_TRUE(log.contains(LogLevel::Warning, reader.error())) << "logged for the record";
        for (const LogLine& line : log.lines()) {
            EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
        }
    }
}

TEST(ZipTest, DamagedArchivesAreErrorsNotCrashes) {
    auto good = archiveOf({{"us.txt", std::string(3000, 'a') + kText}}, ZipEncryption::Aes256);
    // Guards the fixed offsets used below, such as byte 80 and the last 10 bytes.
    ASSERT_GT(good.size(), 200u);

    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto noEnd = good;
    // Without an archive comment this record is 22 bytes long, so 12 of its bytes remain and it is
    // incomplete.
    noEnd.resize(good.size() - 10);  // the end-of-central-directory record is cut
    auto dataFlipped = good;
    // The local header takes 30 bytes, the name 6, the AES extra field 11, the salt 16 and the
    // password check 2. With no other extra field the encrypted data starts at offset 65, so byte
    // 80 lies within it.
    dataFlipped[80] ^= 0xFF;  // inside the encrypted data: the authentication code no longer fits
    // The directory offset fills bytes 16 to 19 of the 22-byte end record, lowest byte first. Its
    // low byte is therefore at size() - 6, and flipping the lowest bit moves the offset by one.
    auto directoryDamaged = good;
    // The central directory's offset points elsewhere.
    directoryDamaged[good.size() - 6] ^= 0x01;
    std::vector<std::uint8_t> garbage(500);
    // A fixed pattern (11, 48, 85 and so on, wrapping at 256) keeps the garbage the same on every
    // run.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::vector<std::uint8_t> empty;

    struct Case {
        const char* what;
        // Only a pointer is held, so the vectors above must outlive the table.
        const std::vector<std::uint8_t>* bytes;
    };
    const Case cases[] = {{"truncated", &truncated},      {"no end record", &noEnd},
                          {"data flipped", &dataFlipped}, {"directory", &directoryDamaged},
                          {"garbage", &garbage},          {"empty", &empty}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ZipReader reader(*c.bytes, kPassword, ZipReader::kDefaultMaxEntryBytes, "Config/pack.zip");
        // Damage may show at opening or only at a read, and either counts. The loop stops at the
        // first failure, so error() still describes that one when it is checked below.
        bool readAll = reader.isOpen();
        for (std::size_t i = 0; readAll && i < reader.entries().size(); ++i)
            readAll = reader.read(i).has_value();
        EXPECT_FALSE(readAll);
        EXPECT_NE(reader.error(), "");
        // The log line says which archive it is about.
        EXPECT_TRUE(
            log.contains(LogLevel::Warning, "Zip archive 'Config/pack.zip': " + reader.error()));
    }
}

TEST(ZipTest, AnEntryOverTheSizeCapIsRefusedBeforeReading) {
    auto bytes = archiveOf({{"small.txt", "ok"}, {"big.txt", std::string(4096, 'b')}},
                           ZipEncryption::Aes256);
    // The cap applies to the uncompressed size: 2 bytes pass and 4096 do not, although 4096 equal
    // letters deflate to far less than 1024.
    ZipReader reader(bytes, kPassword, 1024);
    EXPECT_EQ(reader.read(0), "ok");
    EXPECT_EQ(reader.read(1), std::nullopt);
    EXPECT_NE(reader.error().find("over the limit"), std::string::npos) << reader.error();
    // An index past the two entries gives nullopt, not an out-of-range access.
    EXPECT_EQ(reader.read(7), std::nullopt);
}

TEST(ZipTest, WritingRefusesEncryptionWithoutPassword) {
    std::vector<ZipFileToWrite> files{{"a.txt", "a"}};
    std::string error;
    // Asking for encryption with an empty password must fail outright, not fall back to a plain
    // archive.
    EXPECT_EQ(writeZip(files, "", ZipEncryption::Aes256, &error), std::nullopt);
    EXPECT_NE(error, "");
}

TEST(ZipTest, WrittenEntriesAreAes256) {
    auto bytes = archiveOf({{"us.txt", kText}}, ZipEncryption::Aes256);
    // Checked with libzip itself, so the generator's archives are the strong kind.
    zip_error_t error;
    // libzip requires the error object to be initialised before it is passed to any call.
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The vector keeps ownership and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // On success the archive takes over the source, so the source is not freed separately.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    EXPECT_EQ(stat.encryption_method, ZIP_EM_AES_256);
    // Closes the archive without writing anything and releases its source too.
    zip_discard(archive);
    zip_error_fini(&error);
}

}  // namespace
}  // namespace engine

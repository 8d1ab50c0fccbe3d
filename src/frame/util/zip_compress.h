#pragma once
// Reads the text out of the app's password-protected zip archives (level, word-list and meaning
// files). The password is the settings' archivePassword and never appears in a log line.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class ZipCompress {
public:
    // Each form stores the text of every non-empty entry, in archive order, in `backStr` (so the
    // last one wins) and returns true; an archive without such entries leaves it unchanged and
    // is still true. Any failure gives false; a text stored before it stays.

    // The raw-bytes resource at the resource path (no extension).
    static bool UnzipFile(const std::string& _filePathName, std::string& backStr);
    // An archive in memory; null bytes give false.
    static bool UnzipFile(const std::vector<std::uint8_t>* _fileBytes, std::string& backStr);
    // An archive read from a seekable stream, from its start; a null stream gives false.
    static bool UnzipFile(std::istream* _inputStream, std::string& backStr);
};

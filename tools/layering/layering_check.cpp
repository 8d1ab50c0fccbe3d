// Reads every #include under src/ (and bench/) and fails when a library reaches one to its right
// in the program's dependency order, or when anything outside the renderer includes SDL:
//
//   engine <- frame_base <- cross_model, search_model <- frame <- services
//          <- connect, cross, search, riddle <- app
//
// Libraries on one rung are siblings and may not reach each other either.
//
//   layering_check <source root>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Library {
    std::string name;
    int rung;
};

// The library a path under src/ belongs to, by its folder; the first matching prefix wins.
std::optional<Library> libraryOf(const std::string& path) {
    static const std::vector<std::pair<std::string, Library>> kFolders = {
        {"engine/", {"engine", 0}},
        {"frame/startup/", {"frame", 3}},
        {"frame/scenes/", {"frame", 3}},
        {"frame/", {"frame_base", 1}},
        {"cross/model/", {"cross_model", 2}},
        {"search/model/", {"search_model", 2}},
        {"services/", {"services", 4}},
        {"connect/", {"connect", 5}},
        {"cross/", {"cross", 5}},
        {"search/", {"search", 5}},
        {"riddle/", {"riddle", 5}},
        {"app/", {"app", 6}},
    };
    for (const auto& [prefix, library] : kFolders)
        if (path.rfind(prefix, 0) == 0) return library;
    return std::nullopt;
}

bool isSource(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

struct Include {
    int line;
    std::string target;
    bool angled;
};

std::vector<Include> includesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, kInclude)) out.push_back({line, m[2], m[1] == "<"});
    }
    return out;
}

bool isSdl(const std::string& target) {
    return target.rfind("SDL", 0) == 0 || target.rfind("SDL2/", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layering_check <source root>\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path src = root / "src";
    if (!fs::is_directory(src)) {
        std::fprintf(stderr, "layering_check: no src/ folder under %s\n", root.c_str());
        return 2;
    }
    int problems = 0;
    int files = 0;
    auto report = [&](const fs::path& file, int line, const std::string& what) {
        std::printf("%s:%d: %s\n", fs::relative(file, root).c_str(), line, what.c_str());
        ++problems;
    };
    std::vector<fs::path> sources;
    for (const char* folder : {"src", "bench"})
        if (fs::is_directory(root / folder))
            for (const auto& entry : fs::recursive_directory_iterator(root / folder))
                if (entry.is_regular_file() && isSource(entry.path()))
                    sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& file : sources) {
        ++files;
        const std::string rel = fs::relative(file, root).generic_string();
        const bool inSrc = rel.rfind("src/", 0) == 0;
        const std::optional<Library> from = inSrc ? libraryOf(rel.substr(4)) : std::nullopt;
        if (inSrc && !from) report(file, 0, "file in no library's folder");
        for (const Include& inc : includesOf(file)) {
            if (inc.angled) {
                if (isSdl(inc.target) && rel.rfind("src/engine/render/", 0) != 0)
                    report(file, inc.line, "SDL outside src/engine/render: <" + inc.target + ">");
                continue;
            }
            if (!from) continue;
            const std::optional<Library> to = libraryOf(inc.target);
            if (!to || !fs::exists(src / inc.target)) continue;  // a file beside it, or not ours
            if (to->name == from->name) continue;
            if (to->rung < from->rung) continue;
            report(file, inc.line,
                   from->name + " reaches " + to->name + " (\"" + inc.target + "\")" +
                       (to->rung == from->rung ? ", a sibling" : ", which builds on it"));
        }
    }
    std::printf("layering_check: %d files, %d problems\n", files, problems);
    return problems == 0 ? 0 : 1;
}

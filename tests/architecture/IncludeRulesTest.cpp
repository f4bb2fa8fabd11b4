// The layers of src/ and what each may include: a folder sees itself and the
// layers below it, never a layer above or one beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A larger number is a higher layer. Folders that share a number lie side by side and may not
// include each other: browser and prefs are both 4, so neither sees the other. A new folder needs
// an entry here before its files may include another folder.
const std::map<std::string, int> kLayers = {
    {"platform", 0}, {"platform/linux", 1}, {"picture", 1}, {"state", 2},  {"ui", 3},
    {"browser", 4},  {"launcher", 4},       {"fileops", 4}, {"prefs", 4}, {"app", 5},
    {"", 6},  // main.cpp
};

// The folder that holds a path relative to src/: "platform/linux" for its
// files, the first folder for the rest, "" for main.cpp.
std::string layerOf(const std::string &path)
{
    // Tested before the first slash is sought, which would otherwise give "platform" and put these
    // files in layer 0 instead of 1.
    if (path.starts_with("platform/linux/"))
        return "platform/linux";
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool mayInclude(const std::string &file, const std::string &header)
{
    const std::string from = layerOf(file);
    const std::string to = layerOf(header);
    // Equal folders pass before the table is asked, so the strict < below can refuse folders that
    // merely share a number.
    if (from == to)
        return true;
    const auto fromLayer = kLayers.find(from);
    const auto toLayer = kLayers.find(to);
    // A folder missing from the table is refused on either side. For ui/ including state/, 2 < 3
    // allows it; the reverse, 3 < 2, does not.
    return fromLayer != kLayers.end() && toLayer != kLayers.end() && toLayer->second < fromLayer->second;
}

struct SourceLine {
    std::string file;
    std::string text;
};

// Every line of every source file of src/, with its path relative to src/.
std::vector<SourceLine> sourceLines()
{
    std::vector<SourceLine> lines;
    const fs::path root = PELKORA_SOURCE_ROOT;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path());
        // generic_string gives forward slashes, which layerOf and the table rely on.
        const std::string file = fs::relative(entry.path(), root).generic_string();
        for (std::string text; std::getline(in, text);)
            lines.push_back({file, text});
    }
    return lines;
}

TEST(IncludeRules, TheRuleRefusesUpwardAndSidewaysIncludes)
{
    struct Case {
        const char *file;
        const char *header;
        bool allowed;
    };
    // Takes each kind of answer in turn: same folder, lower layer, higher layer, folder beside,
    // and a folder the table does not know.
    const Case cases[] = {
        {"browser/Browser.cpp", "browser/FileViewer.h", true},
        {"browser/Browser.cpp", "ui/FileListView.h", true},
        {"browser/Browser.cpp", "platform/linux/PosixFiles.h", true},
        {"platform/linux/HelpWindow.cpp", "platform/HelpViewer.h", true},
        {"main.cpp", "app/Program.h", true},
        {"browser/Browser.cpp", "app/MainWindow.h", false},
        {"browser/Browser.cpp", "prefs/PreferencesWindow.h", false},
        {"fileops/FileOperations.cpp", "browser/Browser.h", false},
        {"platform/Volumes.h", "platform/linux/ProcVolumes.h", false},
        {"picture/PictureDecoder.cpp", "platform/linux/PosixFiles.h", false},
        {"state/Paths.cpp", "ui/Twips.h", false},
        {"app/Program.cpp", "unknown/Thing.h", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mayInclude(c.file, c.header), c.allowed) << c.file << " -> " << c.header;
}

// The header an #include line names: "header" for quotes, <header> for
// angle brackets (with them), nothing for another line.
std::string includedHeader(const std::string &text)
{
    // For "#  include <sys/stat.h>", hash is 0, word is 3 and open is 11, and the result is
    // "<sys/stat.h>". Blanks may stand before and after the hash. A line that starts with a
    // comment sign gives nothing, as its first character is not a hash.
    const size_t hash = text.find_first_not_of(" \t");
    if (hash == std::string::npos || text[hash] != '#')
        return {};
    const size_t word = text.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || text.compare(word, 7, "include") != 0)
        return {};
    const size_t open = text.find_first_of("\"<", word + 7);
    if (open == std::string::npos)
        return {};
    // The closing mark must match the opening one.
    const size_t close = text.find(text[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string::npos)
        return {};
    // The brackets stay on so that callers can tell a system header from a quoted one by its first
    // character.
    return text[open] == '"' ? text.substr(open + 1, close - open - 1) : text.substr(open, close - open + 1);
}

TEST(IncludeRules, NoFileIncludesALayerAboveOrBesideIt)
{
    // Counts quoted includes, also those without a folder, to prove below that the loop had
    // something to check.
    int includes = 0;
    for (const SourceLine &line : sourceLines()) {
        const std::string header = includedHeader(line.text);
        if (header.empty() || header.front() == '<')
            continue;
        ++includes;
        // A header beside the file, named without its folder (a generated one).
        if (header.find('/') == std::string::npos)
            continue;
        EXPECT_TRUE(mayInclude(line.file, header)) << line.file << " includes " << header;
    }
    // With no sources read, the loop would run zero times and the test would pass without checking
    // a line.
    EXPECT_GT(includes, 100) << "the sources were not found under " << PELKORA_SOURCE_ROOT;
}

bool isSystemCallLine(const std::string &text)
{
    // Written with their brackets, as includedHeader returns them.
    static const std::string headers[] = {"<unistd.h>", "<dirent.h>", "<fcntl.h>", "<pwd.h>", "<grp.h>"};
    const std::string header = includedHeader(text);
    for (const std::string &system : headers) {
        if (header == system)
            return true;
    }
    if (header.starts_with("<sys/"))
        return true;
    // This looks at plain text, so a comment that holds one of these calls counts as well.
    return text.find("chdir(") != std::string::npos || text.find("std::rename(") != std::string::npos;
}

TEST(IncludeRules, SystemCallsAreRecognised)
{
    EXPECT_TRUE(isSystemCallLine("#include <unistd.h>"));
    EXPECT_TRUE(isSystemCallLine("#  include <sys/stat.h>"));
    EXPECT_TRUE(isSystemCallLine("    if (::chdir(path) != 0)"));
    EXPECT_TRUE(isSystemCallLine("    std::rename(from, to);"));
    EXPECT_FALSE(isSystemCallLine("#include <QFile>"));
    EXPECT_FALSE(isSystemCallLine("#include \"platform/linux/PosixFiles.h\""));
}

TEST(IncludeRules, SystemCallsLiveInThePlatformImplementations)
{
    for (const SourceLine &line : sourceLines()) {
        // Only this folder is exempt: files directly in platform/ are checked like the rest.
        if (layerOf(line.file) == "platform/linux")
            continue;
        EXPECT_FALSE(isSystemCallLine(line.text)) << line.file << ": " << line.text;
    }
}

} // namespace

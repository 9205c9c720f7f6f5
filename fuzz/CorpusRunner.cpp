// Runs a fuzz target once over every file of its seed corpus, so that the
// normal test build checks the corpus without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Takes files and folders as arguments, searches folders with their subfolders, and hands each
// regular file's bytes to the fuzz target in this one process. The target's statics therefore
// carry over from file to file. Its return value is ignored, so a bad input shows only by ending
// the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses stop this line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}
} // namespace

int main(int argc, char** argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i)
    {
        std::filesystem::path root(argv[i]);
        if (std::filesystem::is_regular_file(root))
        {
            RunFile(root);
            ++files;
            continue;
        }
        // A mistyped path fails the run here.
        if (!std::filesystem::is_directory(root))
        {
            std::fprintf(stderr, "no corpus at %s\n", argv[i]);
            return 1;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        {
            if (entry.is_regular_file())
            {
                RunFile(entry.path());
                ++files;
            }
        }
    }
    std::printf("ran %d corpus files\n", files);
    return 0;
}

// The effect compiler the shader cache is built with: one effect file a run,
//     fxc /Tfx_2_0 /nologo [/Gfp] /Fo<output> <source>
// compiles the source through the D3DX effect compiler and writes its
// compiled form (".fxo") to the output. Quoted includes are read from the
// source's own folder (plain file names only, so nothing outside it is read). Exit code 0 on
// success, 1 on a compile error (its text on the standard error stream), 2 on a usage error.
#include "platform/d3dx9/D3DX9Effect.h"
#include "platform/d3dx9/D3DX9Shader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {
int FxcUsage()
{
    std::fputs("usage: fxc /Tfx_2_0 [/nologo] [/Gfp] /Fo<output> <source>\n", stderr);
    return 2;
}

constexpr int kFxcIncludeDepth = 8;

bool FxcReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// The name of a line '#include "name"', empty for any other line.
std::string_view FxcIncludedName(std::string_view line)
{
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line.compare(hash, 8, "#include") != 0)
    {
        return {};
    }
    const size_t open = line.find('"', hash + 8);
    const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
    {
        return {};
    }
    return line.substr(open + 1, close - open - 1);
}

// The source with its quoted includes of the folder spliced in; false when
// one cannot be read or they nest too deep.
bool FxcExpand(const std::filesystem::path& folder, const std::string& source, int depth,
               std::string& out)
{
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::string_view name = FxcIncludedName(line);
        if (name.empty())
        {
            out += line + "\n";
            continue;
        }
        std::string included;
        if (depth >= kFxcIncludeDepth || name.find_first_of("/\\") != std::string_view::npos ||
            name == "." || name == ".." || !FxcReadFile(folder / name, included))
        {
            std::fprintf(stderr, "cannot include \"%.*s\"\n", static_cast<int>(name.size()),
                         name.data());
            return false;
        }
        if (!FxcExpand(folder, included, depth + 1, out))
        {
            return false;
        }
    }
    return true;
}

void FxcPrintBuffer(ID3DXBuffer* buffer)
{
    if (buffer)
    {
        std::fwrite(buffer->GetBufferPointer(), 1, buffer->GetBufferSize(), stderr);
        std::fputc('\n', stderr);
        buffer->Release();
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::string output;
    std::string source;
    bool effectProfile = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "/Tfx_2_0")
        {
            effectProfile = true;
        }
        else if (argument.starts_with("/Fo"))
        {
            output = argument.substr(3);
        }
        else if (argument == "/nologo" || argument == "/Gfp")
        {
        }
        else if (source.empty() && !argument.empty())
        {
            // Anything else is the source; host paths may begin with "/".
            source = argument;
        }
        else
        {
            return FxcUsage();
        }
    }
    if (!effectProfile || output.empty() || source.empty())
    {
        return FxcUsage();
    }

    std::string text;
    std::string expanded;
    if (!FxcReadFile(source, text) ||
        !FxcExpand(std::filesystem::path(source).parent_path(), text, 0, expanded))
    {
        std::fprintf(stderr, "%s: could not read\n", source.c_str());
        return 1;
    }
    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    if (FAILED(D3DXCreateEffectCompiler(expanded.data(), static_cast<UINT>(expanded.size()),
                                        nullptr, nullptr, 0, &compiler, &errors)))
    {
        std::fprintf(stderr, "%s: could not compile\n", source.c_str());
        FxcPrintBuffer(errors);
        return 1;
    }
    FxcPrintBuffer(errors);
    ID3DXBuffer* compiled = nullptr;
    errors = nullptr;
    const HRESULT result = compiler->CompileEffect(0, &compiled, &errors);
    compiler->Release();
    FxcPrintBuffer(errors);
    if (FAILED(result) || !compiled)
    {
        std::fprintf(stderr, "%s: could not compile\n", source.c_str());
        return 1;
    }
    std::FILE* file = std::fopen(output.c_str(), "wb");
    bool written = file != nullptr;
    if (file)
    {
        written = std::fwrite(compiled->GetBufferPointer(), 1, compiled->GetBufferSize(), file) ==
                  compiled->GetBufferSize();
        written = std::fclose(file) == 0 && written;
    }
    compiled->Release();
    if (!written)
    {
        std::remove(output.c_str());
        std::fprintf(stderr, "%s: could not write\n", output.c_str());
        return 1;
    }
    return 0;
}

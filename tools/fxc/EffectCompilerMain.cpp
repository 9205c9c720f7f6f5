// The effect compiler the shader cache is built with: one effect file a run,
//     fxc /Tfx_2_0 /nologo [/Gfp] /Fo<output> <source>
// compiles the source through the D3DX effect compiler and writes its
// compiled form (".fxo") to the output. Quoted includes are read from the
// source's own folder, as the game reads them. Exit code 0 on success, 1 on a
// compile error (its text on the standard error stream), 2 on a usage error.
#include "platform/d3dx9/effects/D3DX9Effect.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {
int FxcUsage()
{
    std::fputs("usage: fxc /Tfx_2_0 [/nologo] [/Gfp] /Fo<output> <source>\n", stderr);
    return 2;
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

    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    const HRESULT made =
        D3DXCreateEffectCompilerFromFileA(source.c_str(), nullptr, nullptr, 0, &compiler, &errors);
    if (made == D3DERR_NOTFOUND)
    {
        std::fprintf(stderr, "%s: could not read\n", source.c_str());
        return 1;
    }
    if (FAILED(made))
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

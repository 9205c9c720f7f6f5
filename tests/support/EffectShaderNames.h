#pragma once
// Compiles an effect file through the D3DX effect compiler and lists the
// "shadername" annotations of its techniques, the names the shader system
// asks for. A file that does not compile gives no names and its error text.

#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <set>
#include <string>

inline std::set<std::string> CompiledEffectShaderNames(const std::string& path, std::string& error)
{
    std::set<std::string> names;
    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    ID3DXBuffer* compiled = nullptr;
    if (FAILED(D3DXCreateEffectCompilerFromFileA(path.c_str(), nullptr, nullptr, 0, &compiler,
                                                 &errors)))
    {
        error = errors ? static_cast<const char*>(errors->GetBufferPointer()) : path;
    }
    else if (FAILED(compiler->CompileEffect(0, &compiled, nullptr)))
    {
        error = "CompileEffect failed: " + path;
    }
    D3DXEFFECT_DESC desc{};
    if (compiler && error.empty() && SUCCEEDED(compiler->GetDesc(&desc)))
    {
        for (UINT i = 0; i < desc.Techniques; ++i)
        {
            const D3DXHANDLE annotation =
                compiler->GetAnnotationByName(compiler->GetTechnique(i), "shadername");
            const char* name = nullptr;
            if (annotation && SUCCEEDED(compiler->GetString(annotation, &name)))
            {
                names.insert(name);
            }
        }
    }
    for (ID3DXBuffer* buffer : {compiled, errors})
    {
        if (buffer)
        {
            buffer->Release();
        }
    }
    if (compiler)
    {
        compiler->Release();
    }
    return names;
}

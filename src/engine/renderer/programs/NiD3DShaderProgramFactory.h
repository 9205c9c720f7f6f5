#pragma once
// The program directories and the vertex and pixel programs made from the
// files in them. A program is made once per name by the loader registered
// for its file's extension and shared by every pass that asks for it.
// Directories are kept with backslashes; the file layer maps them.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class IDirect3DVertexDeclaration9;
class NiD3DProgramLoader;

class NiD3DShaderProgramFactory : public NiRefObject
{
public:
    // Made when none exists; the renderer makes it with its statics and
    // destroys it with them.
    static NiD3DShaderProgramFactory* Create();
    static void Destroy();
    static NiD3DShaderProgramFactory* GetInstance();

    // Null and "" do nothing; a directory listed already (ignoring case) is
    // not added again.
    void AddDirectory(const char* path);
    void RemoveDirectory(const char* path);
    void RemoveAllDirectories();
    const std::vector<std::string>& GetDirectories() const { return m_kDirectories; }

    // The name itself when it exists, else the first directory holding it;
    // each miss is reported.
    static bool FindProgramFile(const char* fileName, std::string& path);

    // The program of that name when one was made, else the file's loader
    // makes it; null without factory, file name or loader.
    static NiD3DAsmVertexShader* CreateVertexShader(const char* fileName, const char* programName,
                                                    const char* entryPoint,
                                                    const char* shaderTarget, uint32_t usage,
                                                    IDirect3DVertexDeclaration9* declaration,
                                                    bool softwareVertexProcessing);
    static NiD3DAsmPixelShader* CreatePixelShader(const char* fileName, const char* programName,
                                                  const char* entryPoint, const char* shaderTarget);
    void ReleaseVertexShader(NiD3DAsmVertexShader* program);
    void ReleasePixelShader(NiD3DAsmPixelShader* program);

    // Loaders by extension (no dot, any case); the registry does not own them.
    static bool RegisterLoader(const char* extension, NiD3DProgramLoader* loader);
    static void UnregisterLoader(NiD3DProgramLoader* loader);
    static NiD3DProgramLoader* FindLoader(const char* fileName);

private:
    NiD3DShaderProgramFactory() = default;

    template <class TProgram, class TCreate>
    static TProgram* FindOrCreate(std::unordered_map<std::string, NiRefPtr<TProgram>>& programs,
                                  const char* fileName, const char* programName, TCreate create);

    std::vector<std::string> m_kDirectories;
    std::unordered_map<std::string, NiD3DAsmVertexShaderPtr> m_kVertexPrograms;
    std::unordered_map<std::string, NiD3DAsmPixelShaderPtr> m_kPixelPrograms;
};

using NiD3DShaderProgramFactoryPtr = NiRefPtr<NiD3DShaderProgramFactory>;

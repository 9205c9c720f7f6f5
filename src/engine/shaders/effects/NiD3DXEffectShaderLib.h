#pragma once
// The effect shader library: the effect files (".fx", ".fxo") found in a
// list of folders, handed out as renderer shaders by technique-set name. Of
// two files with one base name (an effect and its compiled form) the first
// found is kept: the ".fx" folders are walked before the ".fxo" ones.

#include "engine/renderer/shaderdesc/NiD3DShaderLibrary.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class NiD3DXEffectFile;

class NiD3DXEffectShaderLib : public NiD3DShaderLibrary
{
public:
    NiD3DXEffectShaderLib();
    ~NiD3DXEffectShaderLib() override;

    NiShader* GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) override;
    void SetRenderer(NiRenderer* renderer) override;

    // Loads every effect file of the folder.
    bool LoadFromDirectory(const char* directory, bool recurse);
    // Adds a loaded file and its technique sets; false for null or a file
    // already held.
    bool InsertEffectFile(NiD3DXEffectFile* file);
    // The file of that base name (without folder and extension, any case).
    NiD3DXEffectFile* FindEffectFile(const char* baseName) const;
    uint32_t GetEffectFileCount() const { return static_cast<uint32_t>(m_kFiles.size()); }

private:
    // The factory owns the files: libraries loading one path share it.
    std::vector<NiD3DXEffectFile*> m_kFiles;
    std::unordered_map<std::string, NiD3DXEffectFile*> m_kShaderMap;
};

using NiD3DXEffectShaderLibPtr = NiRefPtr<NiD3DXEffectShaderLib>;

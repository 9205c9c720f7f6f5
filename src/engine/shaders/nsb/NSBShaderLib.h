#pragma once
// The binary shader library: the binary shaders (".NSB" files) found in a
// list of folders, handed out as renderer shaders by name.

#include "engine/main/object/NiPtrListTpl.h"
#include "engine/renderer/shaderdesc/NiD3DShaderLibrary.h"
#include "engine/shaders/nsb/NSBShader.h"

#include <string>

class NSBShaderLib : public NiD3DShaderLibrary
{
public:
    // Reads one ".NSB" file into a binary shader; null when it cannot.
    using ShaderLoader = NSBShaderPtr (*)(const char* fileName);

    NSBShaderLib();
    ~NSBShaderLib() override;

    // The reader of the binary shader files; until one is installed no file
    // loads. Null removes it.
    static void SetShaderLoader(ShaderLoader loader);
    static ShaderLoader GetShaderLoader();

    // A library of every binary shader file in the folders (and their
    // subfolders when recurse is set); null when no shader was loaded.
    static NiRefPtr<NSBShaderLib> Create(int directoryCount, const char* const directories[],
                                         bool recurse);

    NiShader* GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) override;

    // The first shader whose name equals the name exactly, case included.
    NSBShader* FindShader(const char* name) const;
    // Adds a shader at the end of the list and its description to the
    // library's; refuses a shader without a name or with the name of one
    // already in the list.
    bool InsertShader(NSBShader* shader);
    uint32_t GetShaderCount() const { return m_kShaderList.GetSize(); }

private:
    // False when files were found and every one failed to load.
    bool LoadShaderFiles(const char* directory, bool recurse);
    // -1 failed, 0 skipped, 1 loaded.
    int LoadShaderFile(const std::string& path);

    NiPtrListTpl<NSBShaderPtr> m_kShaderList;
};

using NSBShaderLibPtr = NiRefPtr<NSBShaderLib>;

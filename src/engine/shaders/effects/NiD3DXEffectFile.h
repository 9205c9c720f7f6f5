#pragma once
// One effect file: its effect (bound to the current device, or a compiler
// when there is none), the parameters the engine feeds, the technique sets
// it implements and the attributes its parameters declare. Parameters and
// techniques are read once; the effect itself is dropped and compiled again
// when the device changes.

#include "engine/shaders/effects/NiD3DXEffectTechniqueSet.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NiD3DXEffectParameter;
class NiD3DXEffectShader;
class NiDX9Renderer;

class NiD3DXEffectFile
{
public:
    explicit NiD3DXEffectFile(const char* name);
    ~NiD3DXEffectFile();
    NiD3DXEffectFile(const NiD3DXEffectFile&) = delete;
    NiD3DXEffectFile& operator=(const NiD3DXEffectFile&) = delete;

    const char* GetName() const { return m_kName.c_str(); }
    // A path's file name without folder and extension.
    static std::string BaseNameOf(const std::string& path);

    // Takes over the effect's reference, reads parameters and techniques on
    // first use and, with a device, binds the handles. False for the effect
    // already held or when reading fails.
    bool SetEffect(ID3DXBaseEffect* effect, IDirect3DDevice9* device);
    void ReleaseEffect();
    ID3DXBaseEffect* GetEffect() const { return m_pkEffect; }
    bool HasDeviceEffect() const { return m_bDeviceEffect; }

    bool ParseEffect();
    bool BindParameterHandles();
    void OnLostDevice();
    void OnResetDevice();

    // The shader of the named technique set, the file being compiled for the
    // renderer's device first when needed.
    NiD3DXEffectShader* GetShader(NiDX9Renderer* renderer, const char* name,
                                  uint32_t implementation);
    NiD3DXEffectTechniqueSet* GetTechniqueSet(const char* name) const;
    const std::vector<NiD3DXEffectTechniqueSetPtr>& GetTechniqueSets() const
    {
        return m_kTechniqueSets;
    }
    const std::vector<std::unique_ptr<NiD3DXEffectParameter>>& GetParameters() const
    {
        return m_kParameters;
    }
    const NSBAttributeTable& GetAttributeTable() const { return m_kAttributes; }

private:
    void AddTechnique(NiD3DXEffectTechnique* technique);
    // The effect's ID3DXEffect interface with a reference, null for a
    // compiler.
    ID3DXEffect* QueryD3DXEffect() const;

    std::string m_kName;
    std::vector<NiD3DXEffectTechniqueSetPtr> m_kTechniqueSets;
    std::vector<std::unique_ptr<NiD3DXEffectParameter>> m_kParameters;
    NSBAttributeTable m_kAttributes;
    ID3DXBaseEffect* m_pkEffect = nullptr;
    bool m_bDeviceEffect = false;
    bool m_bParsed = false;
};

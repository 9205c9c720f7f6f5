#pragma once
// The techniques of an effect file that implement one named shader, indexed
// by implementation number, with the shader description tools see.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/shaderdesc/NiShaderDesc.h"
#include "engine/shaders/effects/NiD3DXEffectTechnique.h"

#include <cstdint>
#include <string>
#include <vector>

class NSBAttributeTable;
class NiD3DXEffectShader;
class NiDX9Renderer;

class NiD3DXEffectTechniqueSet : public NiRefObject
{
public:
    explicit NiD3DXEffectTechniqueSet(const char* name);
    ~NiD3DXEffectTechniqueSet() override;

    const char* GetName() const { return m_kName.c_str(); }
    // Stores the technique at its implementation number; a later one of the
    // same number replaces the earlier.
    void SetTechnique(NiD3DXEffectTechnique* technique);
    uint32_t GetTechniqueArraySize() const { return static_cast<uint32_t>(m_kTechniques.size()); }
    NiD3DXEffectTechnique* GetTechnique(uint32_t implementation) const;

    // Built once: the set's name and description, the file's attributes and
    // each technique's requirements.
    NiShaderDesc* GetShaderDesc(const NSBAttributeTable& attributes);

    // The shader of that implementation; another number gives the best one.
    NiD3DXEffectShader* GetShader(NiDX9Renderer* renderer, uint32_t implementation);
    // The first technique, by number, whose shader can be built; its shader
    // answers to any implementation number.
    NiD3DXEffectShader* GetBestShader(NiDX9Renderer* renderer);

private:
    std::string m_kName;
    std::vector<NiD3DXEffectTechniquePtr> m_kTechniques;
    NiD3DXEffectTechnique* m_pkBestTechnique = nullptr;
    NiShaderDescPtr m_spShaderDesc;
};

using NiD3DXEffectTechniqueSetPtr = NiRefPtr<NiD3DXEffectTechniqueSet>;

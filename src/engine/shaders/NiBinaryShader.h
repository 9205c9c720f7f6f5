#pragma once
// The renderer shader made from one implementation of a binary shader: its
// passes load their programs when the renderer initialises it, and each
// geometry it is set up for gets the alpha property its render states ask
// for and, when its constants use time, a time controller.

#include "engine/renderer/NiD3DShader.h"
#include "engine/shaders/nsb/NSBGeometryNeeds.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include <cstdint>
#include <vector>

class NiBinaryShader : public NiD3DShader
{
    NI_DECLARE_CLASS;

public:
    // The constant keys whose values follow the geometry's update time.
    static bool IsTimeKey(const char* key);

    NiBinaryShader() = default;
    NiBinaryShader(const char* name, uint32_t implementation) : NiD3DShader(name, implementation) {}

    bool Initialize(NiDX9Renderer* renderer) override;
    bool SetupGeometry(NiGeometry* geometry) override;
    uint32_t SetupTransformations(const NiD3DDrawContext& context) override;

    // Loads the pass's programs from the renderer's program folders; a pass
    // without a program name loads nothing and succeeds.
    bool LoadVertexShaderProgram(NiD3DRenderPass& pass);
    bool LoadPixelShaderProgram(NiD3DRenderPass& pass);

    const NSBGeometryNeeds& GetGeometryNeeds() const { return m_kGeometry; }
    void SetGeometryNeeds(const NSBGeometryNeeds& needs) { m_kGeometry = needs; }

    NSBUserDefinedDataSet* GetShaderUserDefinedDataSet() const { return m_spShaderUserData; }
    void SetShaderUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spShaderUserData = set; }
    NSBUserDefinedDataSet* GetImplementationUserDefinedDataSet() const
    {
        return m_spImplementationUserData;
    }
    void SetImplementationUserDefinedDataSet(NSBUserDefinedDataSet* set)
    {
        m_spImplementationUserData = set;
    }
    NSBUserDefinedDataSet* GetPassUserDefinedDataSet(uint32_t pass) const;
    void SetPassUserDefinedDataSet(uint32_t pass, NSBUserDefinedDataSet* set);

private:
    bool UsesTime() const;
    void AttachAlphaProperty(NiGeometry& geometry) const;

    bool m_bInitializeResult = false;
    NSBGeometryNeeds m_kGeometry;
    NSBUserDefinedDataSetPtr m_spShaderUserData;
    NSBUserDefinedDataSetPtr m_spImplementationUserData;
    std::vector<NSBUserDefinedDataSetPtr> m_kPassUserData;
};

using NiBinaryShaderPtr = NiRefPtr<NiBinaryShader>;

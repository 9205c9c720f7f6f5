/*
 * Holds the passes of one implementation in an array, moves the implementation to and from a
 * stream, and converts it into a renderer shader. GetPass may leave empty slots in the array,
 * which counting, saving and conversion skip. SaveBinary writes one layout, while LoadBinary also
 * takes older versions that lack some fields. SetupNiBinaryShader stops at the first render state
 * group or pass that fails to convert.
 */
#include "engine/shaders/nsb/NSBImplementation.h"

#include "engine/renderer/NiD3DRenderPass.h"
#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/NiBinaryShader.h"
#include "engine/shaders/nsb/NSBOptionalRecord.h"

uint32_t NSBImplementation::GetPassCount() const
{
    return NSBPresentCount(m_kPasses);
}

NSBPass* NSBImplementation::GetPass(uint32_t index, bool create)
{
    if (index < m_kPasses.size() && m_kPasses[index])
    {
        return m_kPasses[index].get();
    }
    if (!create)
    {
        return nullptr;
    }
    if (index >= m_kPasses.size())
    {
        // Slots between the old end and the index stay empty: with one pass held, creating index 3
        // makes the array size 4 and the pass count 2. The cast comes before the addition so that,
        // with a 64-bit size_t, index 0xFFFFFFFF does not wrap to 0.
        m_kPasses.resize(static_cast<size_t>(index) + 1);
    }
    m_kPasses[index] = std::make_unique<NSBPass>();
    return m_kPasses[index].get();
}

bool NSBImplementation::SaveBinary(NiBinaryShaderStream& stream) const
{
    // Empty pass slots are not recorded, so passes in slots 0 and 3 come back in slots 0 and 1.
    if (!stream.WriteString(m_kName) || !stream.WriteString(m_kDescription) ||
        !stream.WriteString(m_kClassName) || !stream.WriteU32(m_uiIndex) ||
        !NSBSaveOptional(stream, m_pkRequirements) || !NSBSaveOptional(stream, m_spUserData) ||
        !stream.WriteString(m_kPackingDef) || !NSBSaveOptional(stream, m_pkRenderStates) ||
        !NSBSaveOptional(stream, m_spPixelMap) || !NSBSaveOptional(stream, m_spVertexMap) ||
        !NSBSaveList(stream, m_kPasses))
    {
        return false;
    }
    return stream.WriteBool(m_bSoftwareVP);
}

bool NSBImplementation::LoadBinary(NiBinaryShaderStream& stream)
{
    const uint32_t version = stream.GetVersion();
    uint32_t hasRequirements = 0;
    // The class name is in the stream from version 0x00010005 on; for older ones the member keeps
    // its value.
    if (!stream.ReadString(m_kName) || !stream.ReadString(m_kDescription) ||
        (version >= 0x00010005 && !stream.ReadString(m_kClassName)) || !stream.ReadU32(m_uiIndex) ||
        !stream.ReadU32(hasRequirements))
    {
        return false;
    }
    // Only the exact value 1 announces a requirements record.
    if (hasRequirements == 1 && !GetRequirements()->LoadBinary(stream))
    {
        return false;
    }
    if (version >= 0x00010006 && !NSBLoadOptional(stream, m_spUserData, [] {
            return NSBUserDefinedDataSetPtr(new NSBUserDefinedDataSet);
        }))
    {
        return false;
    }
    const auto makeMap = [] { return NSBConstantMapPtr(new NSBConstantMap); };
    // Runs for each pass as it is read. The requirements come earlier in the stream, so they are
    // already in place to be marked.
    const auto addPass = [&](std::unique_ptr<NSBPass> pass) {
        // A pass that needs software vertex processing makes the whole
        // implementation need it; without requirements there is nowhere to
        // note it.
        if (pass->GetSoftwareVertexProcessing() && m_pkRequirements)
        {
            m_pkRequirements->m_bSoftwareVPRequired = true;
        }
        m_kPasses.push_back(std::move(pass));
    };
    if (!stream.ReadString(m_kPackingDef) ||
        !NSBLoadOptional(stream, m_pkRenderStates,
                         [] { return std::make_unique<NSBStateGroup>(); }) ||
        !NSBLoadOptional(stream, m_spPixelMap, makeMap) ||
        !NSBLoadOptional(stream, m_spVertexMap, makeMap) || !NSBLoadList<NSBPass>(stream, addPass))
    {
        return false;
    }
    // Streams before version 0x00010007 end at the passes, and m_bSoftwareVP then keeps its value.
    return version < 0x00010007 || stream.ReadBool(m_bSoftwareVP);
}

bool NSBImplementation::SetupNiBinaryShader(NiBinaryShader& shader, NiShaderDesc* description)
{
    // Stands in for absent requirements, so the shader is given the default settings instead of
    // keeping earlier ones.
    const NSBRequirements none;
    const NSBRequirements& requirements = m_pkRequirements ? *m_pkRequirements : none;
    shader.SetUsesNiRenderState(requirements.m_bUsesNiRenderState);
    shader.SetUsesNiLightState(requirements.m_bUsesNiLightState);
    shader.SetGeometryNeeds(requirements.m_kGeometry);

    NiDX9Renderer* renderer = shader.GetD3DRenderer();
    shader.SetPixelConstantMap(m_spPixelMap ? m_spPixelMap->GetD3DSCM_Pixel(renderer, description)
                                            : nullptr);
    shader.SetVertexConstantMap(
        m_spVertexMap ? m_spVertexMap->GetD3DSCM_Vertex(renderer, description) : nullptr);
    if (m_pkRenderStates && m_pkRenderStates->GetStateCount() &&
        !m_pkRenderStates->SetupRenderStateGroup(*shader.GetRenderStateGroup()))
        return false;

    for (const std::unique_ptr<NSBPass>& pass : m_kPasses)
    {
        if (!pass)
            continue;
        // Switches software processing on but not off: a pass that asked for it itself keeps it.
        // The change stays in the stored pass after this call.
        if (m_bSoftwareVP)
            pass->SetSoftwareVertexProcessing(true);
        NiD3DRenderPassPtr renderPass = NiD3DRenderPass::Create();
        // A failure here leaves the shader with the maps, states and passes it has received so
        // far.
        if (!renderPass || !pass->SetupNiD3DPass(*renderPass, renderer, description))
            return false;
        shader.AppendPass(renderPass);
    }
    return true;
}

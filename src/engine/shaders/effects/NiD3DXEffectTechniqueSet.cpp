/*
 * Keeps one slot per implementation number and hands out shaders from them, either for an exact
 * number or as the best one that runs. The best technique is remembered after the first success,
 * and SetTechnique forgets it when its slot is refilled. The shader description is likewise built
 * on first request and then reused, so techniques must be stored before that request to appear in
 * it.
 */
#include "engine/shaders/effects/NiD3DXEffectTechniqueSet.h"

#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"

NiD3DXEffectTechniqueSet::NiD3DXEffectTechniqueSet(const char* name) : m_kName(name ? name : "") {}

NiD3DXEffectTechniqueSet::~NiD3DXEffectTechniqueSet()
{
    NiDX9DebugOutput::Output("Killing NiD3DXEffectTechniqueSet %s\n", m_kName.c_str());
}

void NiD3DXEffectTechniqueSet::SetTechnique(NiD3DXEffectTechnique* technique)
{
    if (!technique)
    {
        return;
    }
    const uint32_t index = technique->GetImplementation();
    if (index >= m_kTechniques.size())
    {
        // Numbers may have gaps: storing number 3 in an empty set makes four slots, with 0 to 2
        // null. Readers therefore test the slot.
        m_kTechniques.resize(size_t{index} + 1);
    }
    // m_pkBestTechnique is a raw pointer kept valid by the slot's reference, so it must be cleared
    // before the slot lets go of the old technique.
    if (m_pkBestTechnique == m_kTechniques[index])
    {
        m_pkBestTechnique = nullptr;
    }
    m_kTechniques[index] = technique;
}

NiD3DXEffectTechnique* NiD3DXEffectTechniqueSet::GetTechnique(uint32_t implementation) const
{
    return implementation < m_kTechniques.size() ? m_kTechniques[implementation].Get() : nullptr;
}

NiShaderDesc* NiD3DXEffectTechniqueSet::GetShaderDesc(const NSBAttributeTable& attributes)
{
    if (m_spShaderDesc)
    {
        return m_spShaderDesc;
    }
    m_spShaderDesc = new NiShaderDesc;
    m_spShaderDesc->SetName(m_kName.c_str());
    if (NiD3DXEffectTechnique* first = GetTechnique(0))
    {
        m_spShaderDesc->SetDescription(first->GetRequirements()->GetDescription());
    }
    // The array size counts empty slots too, in step with the index i used below.
    m_spShaderDesc->SetNumberOfImplementations(GetTechniqueArraySize());
    for (const NiShaderAttributeDescPtr& attribute : attributes.GetAttributes())
    {
        m_spShaderDesc->AddAttribute(attribute);
    }
    for (uint32_t i = 0; i < m_kTechniques.size(); ++i)
    {
        if (!m_kTechniques[i])
        {
            continue;
        }
        NiShaderRequirementDesc* requirements = m_kTechniques[i]->GetRequirements();
        m_spShaderDesc->WidenTo(*requirements);
        // Each turn of the loop overwrites these four settings, so the highest-numbered technique
        // decides them.
        m_spShaderDesc->SetBonesPerPartition(requirements->GetBonesPerPartition());
        m_spShaderDesc->SetBinormalTangentMethod(requirements->GetBinormalTangentMethod());
        m_spShaderDesc->SetSoftwareVPRequired(requirements->GetSoftwareVPRequired());
        m_spShaderDesc->SetSoftwareVPFallback(requirements->GetSoftwareVPFallback());
        m_spShaderDesc->SetImplementationDescription(i, requirements);
    }
    return m_spShaderDesc;
}

NiD3DXEffectShader* NiD3DXEffectTechniqueSet::GetShader(NiDX9Renderer* renderer,
                                                        uint32_t implementation)
{
    if (NiD3DXEffectTechnique* technique = GetTechnique(implementation))
    {
        return technique->GetShader(renderer);
    }
    return GetBestShader(renderer);
}

NiD3DXEffectShader* NiD3DXEffectTechniqueSet::GetBestShader(NiDX9Renderer* renderer)
{
    if (m_pkBestTechnique)
    {
        return m_pkBestTechnique->GetShader(renderer);
    }
    // A failed search is not remembered: the next call tries the techniques again.
    for (const NiD3DXEffectTechniquePtr& technique : m_kTechniques)
    {
        NiD3DXEffectShader* shader = technique ? technique->GetShader(renderer) : nullptr;
        if (shader)
        {
            m_pkBestTechnique = technique;
            shader->SetImplementation(NiD3DShader::ANY_IMPLEMENTATION);
            return shader;
        }
    }
    return nullptr;
}

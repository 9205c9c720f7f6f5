#pragma once
// The description of one shader: its requirements, the requirements of each
// implementation and its attributes.

#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"
#include "engine/renderer/shaderdesc/NiShaderRequirementDesc.h"

#include <cstdint>
#include <vector>

class NiShaderDesc : public NiShaderRequirementDesc
{
public:
    uint32_t GetNumberOfImplementations() const { return m_uiNumImplementations; }
    void SetNumberOfImplementations(uint32_t count) { m_uiNumImplementations = count; }
    // Null for an index without one.
    NiShaderRequirementDesc* GetImplementationDescription(uint32_t index) const;
    void SetImplementationDescription(uint32_t index, NiShaderRequirementDesc* description);

    void AddAttribute(NiShaderAttributeDesc* attribute);
    uint32_t GetAttributeCount() const { return static_cast<uint32_t>(m_kAttributes.size()); }
    NiShaderAttributeDesc* GetAttributeAt(uint32_t index) const;
    // The first attribute of exactly that name.
    NiShaderAttributeDesc* GetAttribute(const char* name) const;

private:
    uint32_t m_uiNumImplementations = 0;
    std::vector<NiShaderRequirementDescPtr> m_kImplementations;
    std::vector<NiShaderAttributeDescPtr> m_kAttributes;
};

using NiShaderDescPtr = NiRefPtr<NiShaderDesc>;

/*
 * Keeps a shader's implementation descriptions by index and its attributes in the order they were
 * added. Attribute lookup by name is a linear, case-sensitive search.
 */
#include "engine/renderer/shaderdesc/NiShaderDesc.h"

#include <cstring>

NiShaderRequirementDesc* NiShaderDesc::GetImplementationDescription(uint32_t index) const
{
    return index < m_kImplementations.size() ? m_kImplementations[index].Get() : nullptr;
}

void NiShaderDesc::SetImplementationDescription(uint32_t index,
                                                NiShaderRequirementDesc* description)
{
    if (index >= m_kImplementations.size())
    {
        // Setting index 3 in an empty list makes four slots and leaves the first three null. The
        // count from GetNumberOfImplementations is a separate field and does not follow.
        m_kImplementations.resize(static_cast<size_t>(index) + 1);
    }
    m_kImplementations[index] = description;
}

void NiShaderDesc::AddAttribute(NiShaderAttributeDesc* attribute)
{
    if (attribute)
    {
        m_kAttributes.emplace_back(attribute);
    }
}

NiShaderAttributeDesc* NiShaderDesc::GetAttributeAt(uint32_t index) const
{
    return index < m_kAttributes.size() ? m_kAttributes[index].Get() : nullptr;
}

NiShaderAttributeDesc* NiShaderDesc::GetAttribute(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    for (const NiShaderAttributeDescPtr& attribute : m_kAttributes)
    {
        // An unnamed attribute gives a null name, which strcmp must not receive.
        if (attribute->GetName() && std::strcmp(attribute->GetName(), name) == 0)
        {
            return attribute;
        }
    }
    return nullptr;
}

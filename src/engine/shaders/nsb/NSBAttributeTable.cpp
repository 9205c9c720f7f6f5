/*
 * Builds and stores shader attributes in the order they are added. The adders go through
 * NewAttribute, which checks the name and appends an empty attribute, and then fill in the value
 * through the shared reference. The float-based types meet in AddFloats, which also decides
 * whether the bounds count. Saving and loading hand the binary stream to each attribute in table
 * order.
 */
#include "engine/shaders/nsb/NSBAttributeTable.h"

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <strings.h>

namespace {
// Null counts as all zero, which lets callers pass no bounds at all.
bool AnyNonZero(const float* values, uint32_t count)
{
    for (uint32_t i = 0; values && i < count; ++i)
    {
        if (values[i] != 0.0f)
        {
            return true;
        }
    }
    return false;
}
} // namespace

// The result is borrowed: the table's reference keeps it alive. Attributes without a name are
// passed over, since strcasecmp needs two valid strings.
NiShaderAttributeDesc* NSBAttributeTable::GetAttributeByName(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    for (const NiShaderAttributeDescPtr& attribute : m_kAttributes)
    {
        if (attribute->GetName() && strcasecmp(attribute->GetName(), name) == 0)
        {
            return attribute;
        }
    }
    return nullptr;
}

// Null comes back for an empty or repeated name or a full table, and the adders turn that into
// false. The attribute is already in the table when it is returned, so the caller has to give it
// its value straight away.
NiShaderAttributeDescPtr NSBAttributeTable::NewAttribute(const char* name, bool hidden)
{
    if (!name || !*name || m_kAttributes.size() >= MaxAttributes || GetAttributeByName(name))
    {
        return nullptr;
    }
    NiShaderAttributeDescPtr attribute = new NiShaderAttributeDesc;
    attribute->SetName(name);
    attribute->SetHidden(hidden);
    m_kAttributes.push_back(attribute);
    return attribute;
}

bool NSBAttributeTable::AddAttribDesc_Bool(const char* name, const char*, bool hidden, bool value)
{
    NiShaderAttributeDescPtr attribute = NewAttribute(name, hidden);
    if (attribute)
    {
        attribute->SetValue_Bool(value);
    }
    return attribute != nullptr;
}

bool NSBAttributeTable::AddAttribDesc_UnsignedInt(const char* name, const char*, bool hidden,
                                                  uint32_t value, uint32_t low, uint32_t high)
{
    NiShaderAttributeDescPtr attribute = NewAttribute(name, hidden);
    if (!attribute)
    {
        return false;
    }
    attribute->SetValue_UnsignedInt(value);
    // The high bound alone switches the range on: 0 to 10 is kept, 5 to 0 leaves the attribute
    // unranged.
    if (high != 0)
    {
        attribute->SetRange_UnsignedInt(low, high);
        attribute->SetRanged(true);
    }
    return true;
}

// high, when given, must hold as many floats as the type has components, since AnyNonZero reads up
// to that many. Missing or all-zero bounds still add the attribute and return true, only without a
// range.
bool NSBAttributeTable::AddFloats(const char* name, bool hidden, uint32_t type, const float* value,
                                  const float* low, const float* high)
{
    NiShaderAttributeDescPtr attribute = NewAttribute(name, hidden);
    if (!attribute)
    {
        return false;
    }
    const uint32_t count = NiShaderAttributeDesc::FloatCount(type);
    // A type without float components is read as a colour.
    attribute->SetFloats(count ? type : uint32_t{NiShaderAttributeDesc::ATTRIB_TYPE_COLOR}, value);
    // With a count of 0 AnyNonZero is false, so a type that fell back to colour gets no range. The
    // ranged bit is set only once SetRange_Floats accepts the bounds.
    if (low && AnyNonZero(high, count) && attribute->SetRange_Floats(type, low, high))
    {
        attribute->SetRanged(true);
    }
    return true;
}

bool NSBAttributeTable::AddAttribDesc_Float(const char* name, const char*, bool hidden, float value,
                                            float low, float high)
{
    // The addresses are never null, so high alone decides: -1 to 0 is taken as no range.
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_FLOAT, &value, &low, &high);
}

bool NSBAttributeTable::AddAttribDesc_Point2(const char* name, const char*, bool hidden,
                                             const float* value, const float* low,
                                             const float* high)
{
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_POINT2, value, low, high);
}

bool NSBAttributeTable::AddAttribDesc_Point3(const char* name, const char*, bool hidden,
                                             const float* value, const float* low,
                                             const float* high)
{
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_POINT3, value, low, high);
}

bool NSBAttributeTable::AddAttribDesc_Point4(const char* name, const char*, bool hidden,
                                             const float* value, const float* low,
                                             const float* high)
{
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_POINT4, value, low, high);
}

bool NSBAttributeTable::AddAttribDesc_Matrix3(const char* name, const char*, bool hidden,
                                              const float* value)
{
    // Null for both bounds makes AddFloats skip the range.
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3, value, nullptr,
                     nullptr);
}

bool NSBAttributeTable::AddAttribDesc_Matrix4(const char* name, const char*, bool hidden,
                                              const float* value)
{
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4, value, nullptr,
                     nullptr);
}

bool NSBAttributeTable::AddAttribDesc_Color(const char* name, const char*, bool hidden,
                                            const float* value, const float* low, const float* high)
{
    // value must point to three floats, which are read here even if the name is then refused.
    const float rgba[4] = {value[0], value[1], value[2], 1.0f};
    float lowA[4] = {0, 0, 0, 1.0f};
    float highA[4] = {0, 0, 0, 1.0f};
    // Only the three given components are tested. The alpha bound of 1 is non-zero, so testing all
    // four would make every colour look ranged; for the same reason null is passed on when there
    // is no range.
    const bool ranged = low && AnyNonZero(high, 3);
    for (int i = 0; ranged && i < 3; ++i)
    {
        lowA[i] = low[i];
        highA[i] = high[i];
    }
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_COLOR, rgba,
                     ranged ? lowA : nullptr, ranged ? highA : nullptr);
}

bool NSBAttributeTable::AddAttribDesc_ColorA(const char* name, const char*, bool hidden,
                                             const float* value, const float* low,
                                             const float* high)
{
    // Alpha comes from the caller here, so a non-zero high alpha is enough to make the colour
    // ranged.
    return AddFloats(name, hidden, NiShaderAttributeDesc::ATTRIB_TYPE_COLOR, value, low, high);
}

bool NSBAttributeTable::AddAttribDesc_Texture(const char* name, const char*, bool hidden,
                                              uint32_t slot, const char* defaultName)
{
    NiShaderAttributeDescPtr attribute = NewAttribute(name, hidden);
    if (attribute)
    {
        attribute->SetValue_Texture(slot, defaultName);
    }
    return attribute != nullptr;
}

bool NSBAttributeTable::SaveBinary(NiBinaryShaderStream& stream) const
{
    if (!stream.WriteU32(static_cast<uint32_t>(m_kAttributes.size())))
    {
        return false;
    }
    bool result = true;
    for (const NiShaderAttributeDescPtr& attribute : m_kAttributes)
    {
        // The call stands first so that later attributes are still written after a failure; the
        // other order would short-circuit past them.
        result = attribute->SaveBinary(stream) && result;
    }
    return result;
}

bool NSBAttributeTable::LoadBinary(NiBinaryShaderStream& stream)
{
    // A failed record is kept, but it leaves the stream at an unknown place:
    // nothing after it can be read.
    return stream.ReadList([&] {
        NiShaderAttributeDescPtr attribute = new NiShaderAttributeDesc;
        const bool read = attribute->LoadBinary(stream);
        m_kAttributes.push_back(attribute);
        return read;
    });
}

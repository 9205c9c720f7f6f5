/*
 * Describes one shader attribute as a type tag with separate storage per kind of value, and moves
 * it to or from binary form. Value setters also set the tag, getters report whether it matches,
 * and a range is accepted only for the type already set. The float kinds share one array, of which
 * FloatCount gives the used length. One template both reads and writes, which keeps the field
 * order identical.
 */
#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"

#include <algorithm>

uint32_t NiShaderAttributeDesc::FloatCount(uint32_t type)
{
    switch (type)
    {
    case ATTRIB_TYPE_FLOAT:
        return 1;
    case ATTRIB_TYPE_POINT2:
        return 2;
    case ATTRIB_TYPE_POINT3:
        return 3;
    case ATTRIB_TYPE_POINT4:
    case ATTRIB_TYPE_COLOR:
        return 4;
    case ATTRIB_TYPE_MATRIX3:
        return 9;
    case ATTRIB_TYPE_MATRIX4:
        return 16;
    default:
        // Zero marks a type that is not made of floats; the range checks and TransferFields rely
        // on it.
        return 0;
    }
}

bool NiShaderAttributeDesc::HasFloatBounds(uint32_t type)
{
    // Matrices have values but no bounds, so a bound has at most four floats.
    return FloatCount(type) > 0 && type != ATTRIB_TYPE_MATRIX3 && type != ATTRIB_TYPE_MATRIX4;
}

void NiShaderAttributeDesc::CopyFrom(const NiShaderAttributeDesc& other)
{
    m_kName = other.m_kName;
    m_kDescription = other.m_kDescription;
    m_uiType = other.m_uiType;
    m_uiFlags = other.m_uiFlags;
    m_bValue = other.m_bValue;
    m_uiValue = other.m_uiValue;
    m_uiLow = other.m_uiLow;
    m_uiHigh = other.m_uiHigh;
    // Copies the whole array whatever the type, including elements the current type does not use.
    std::copy(std::begin(other.m_afValue), std::end(other.m_afValue), m_afValue);
    std::copy(std::begin(other.m_afLow), std::end(other.m_afLow), m_afLow);
    std::copy(std::begin(other.m_afHigh), std::end(other.m_afHigh), m_afHigh);
    m_kString = other.m_kString;
    m_kDefaultTexture = other.m_kDefaultTexture;
}

void NiShaderAttributeDesc::SetValue_Bool(bool value)
{
    m_uiType = ATTRIB_TYPE_BOOL;
    m_bValue = value;
}

void NiShaderAttributeDesc::SetValue_String(const char* value)
{
    m_uiType = ATTRIB_TYPE_STRING;
    m_kString = value ? value : "";
}

void NiShaderAttributeDesc::SetValue_UnsignedInt(uint32_t value)
{
    m_uiType = ATTRIB_TYPE_UNSIGNEDINT;
    m_uiValue = value;
}

void NiShaderAttributeDesc::SetValue_Float(float value)
{
    SetFloats(ATTRIB_TYPE_FLOAT, &value);
}

void NiShaderAttributeDesc::SetValue_Color(const float rgb[3])
{
    const float rgba[4] = {rgb[0], rgb[1], rgb[2], 1.0f};
    SetFloats(ATTRIB_TYPE_COLOR, rgba);
}

void NiShaderAttributeDesc::SetValue_Texture(uint32_t slot, const char* defaultName)
{
    m_uiType = ATTRIB_TYPE_TEXTURE;
    // The slot shares m_uiValue with the unsigned integer type; only the tag tells them apart.
    m_uiValue = slot;
    m_kDefaultTexture = defaultName ? defaultName : "";
}

void NiShaderAttributeDesc::SetFloats(uint32_t type, const float* value)
{
    m_uiType = type;
    // Elements past the count keep their old contents: a two-float value set after a four-float
    // one leaves elements 2 and 3 as they were.
    std::copy(value, value + FloatCount(type), m_afValue);
}

bool NiShaderAttributeDesc::GetFloats(uint32_t type, float* value) const
{
    // On a mismatch the output is left alone, unlike in the bool, string, integer and texture
    // getters, which fill it anyway and leave the caller to check the result.
    if (m_uiType != type)
    {
        return false;
    }
    std::copy(m_afValue, m_afValue + FloatCount(type), value);
    return true;
}

bool NiShaderAttributeDesc::GetValue_Bool(bool& value) const
{
    value = m_bValue;
    return m_uiType == ATTRIB_TYPE_BOOL;
}

bool NiShaderAttributeDesc::GetValue_String(const char*& value) const
{
    // Points into this object's own string, so it is valid only until that string changes or the
    // object goes away.
    value = m_kString.c_str();
    return m_uiType == ATTRIB_TYPE_STRING;
}

bool NiShaderAttributeDesc::GetValue_UnsignedInt(uint32_t& value) const
{
    value = m_uiValue;
    return m_uiType == ATTRIB_TYPE_UNSIGNEDINT;
}

bool NiShaderAttributeDesc::GetValue_Float(float& value) const
{
    return GetFloats(ATTRIB_TYPE_FLOAT, &value);
}

bool NiShaderAttributeDesc::GetValue_Texture(uint32_t& slot, const char*& defaultName) const
{
    slot = m_uiValue;
    defaultName = m_kDefaultTexture.c_str();
    return m_uiType == ATTRIB_TYPE_TEXTURE;
}

bool NiShaderAttributeDesc::SetRange_UnsignedInt(uint32_t low, uint32_t high)
{
    // The value has to be set before the range, because setting it is what sets the type.
    if (m_uiType != ATTRIB_TYPE_UNSIGNEDINT)
    {
        return false;
    }
    m_uiLow = low;
    m_uiHigh = high;
    return true;
}

bool NiShaderAttributeDesc::GetRange_UnsignedInt(uint32_t& low, uint32_t& high) const
{
    low = m_uiLow;
    high = m_uiHigh;
    return m_uiType == ATTRIB_TYPE_UNSIGNEDINT;
}

bool NiShaderAttributeDesc::SetRange_Floats(uint32_t type, const float* low, const float* high)
{
    if (m_uiType != type || !HasFloatBounds(type))
    {
        return false;
    }
    std::copy(low, low + FloatCount(type), m_afLow);
    std::copy(high, high + FloatCount(type), m_afHigh);
    return true;
}

bool NiShaderAttributeDesc::GetRange_Floats(uint32_t type, float* low, float* high) const
{
    if (m_uiType != type || !HasFloatBounds(type))
    {
        return false;
    }
    std::copy(m_afLow, m_afLow + FloatCount(type), low);
    std::copy(m_afHigh, m_afHigh + FloatCount(type), high);
    return true;
}

bool NiShaderAttributeDesc::SetRange_Color(const float low[3], const float high[3])
{
    // Both alpha bounds are 1, matching the alpha that SetValue_Color stores.
    const float lowA[4] = {low[0], low[1], low[2], 1.0f};
    const float highA[4] = {high[0], high[1], high[2], 1.0f};
    return SetRange_Floats(ATTRIB_TYPE_COLOR, lowA, highA);
}

template <class Self, class Io> bool NiShaderAttributeDesc::TransferFields(Self& self, Io io)
{
    // Flags and type come first because a reader needs both to know which fields follow.
    if (!io.U32(self.m_uiFlags) || !io.U32(self.m_uiType))
    {
        return false;
    }
    switch (self.m_uiType)
    {
    case ATTRIB_TYPE_BOOL:
        return io.Bool(self.m_bValue);
    case ATTRIB_TYPE_STRING:
        // A ranged string has only a high bound. The && chain stops at the first failure, and when
        // reading, the fields before it have already been overwritten.
        return io.String(self.m_kString) && (!self.IsRanged() || io.U32(self.m_uiHigh));
    case ATTRIB_TYPE_UNSIGNEDINT:
        return io.U32(self.m_uiValue) &&
               (!self.IsRanged() || (io.U32(self.m_uiLow) && io.U32(self.m_uiHigh)));
    case ATTRIB_TYPE_TEXTURE:
        return io.U32(self.m_uiValue) && io.String(self.m_kDefaultTexture);
    default:
        break;
    }
    const uint32_t count = FloatCount(self.m_uiType);
    if (count == 0)
    {
        // A type without a case or floats still succeeds, with just its flags and type
        // transferred.
        return true;
    }
    // A ranged three-float value moves 3 + 3 + 3 = 9 floats; a 4 x 4 matrix moves 16 even when
    // flagged as ranged.
    const bool bounds = self.IsRanged() && HasFloatBounds(self.m_uiType);
    return io.Floats(self.m_afValue, count) &&
           (!bounds || (io.Floats(self.m_afLow, count) && io.Floats(self.m_afHigh, count)));
}

// The template body is in this source file, so each reader or writer used elsewhere needs an
// instantiation here. The writer takes a const object, the reader one it can change.
template bool NiShaderAttributeDesc::TransferFields(const NiShaderAttributeDesc&,
                                                    NiBinaryShaderWriter);
template bool NiShaderAttributeDesc::TransferFields(NiShaderAttributeDesc&, NiBinaryShaderReader);

#pragma once
// One shader attribute: a named, typed value that an artist or the application
// sets, with optional bounds and a hidden bit. Also the value store of the
// binary shaders' attribute tables.

#include "engine/renderer/shaderdesc/NiShaderDescFields.h"

#include <cstdint>
#include <string>

class NiShaderAttributeDesc : public NiShaderDescFields<NiShaderAttributeDesc>
{
public:
    enum AttributeType : uint32_t
    {
        ATTRIB_TYPE_UNDEFINED = 0,
        ATTRIB_TYPE_BOOL = 1,
        ATTRIB_TYPE_STRING = 2,
        ATTRIB_TYPE_UNSIGNEDINT = 3,
        ATTRIB_TYPE_FLOAT = 4,
        ATTRIB_TYPE_POINT2 = 5,
        ATTRIB_TYPE_POINT3 = 6,
        ATTRIB_TYPE_POINT4 = 7,
        ATTRIB_TYPE_MATRIX3 = 8,
        ATTRIB_TYPE_MATRIX4 = 9,
        ATTRIB_TYPE_COLOR = 10,
        ATTRIB_TYPE_TEXTURE = 11
    };
    enum Flags : uint32_t
    {
        ATTRIB_FLAGS_RANGED = 1,
        ATTRIB_FLAGS_HIDDEN = 2
    };

    void CopyFrom(const NiShaderAttributeDesc& other);

    uint32_t GetType() const { return m_uiType; }
    uint32_t GetFlags() const { return m_uiFlags; }
    bool IsRanged() const { return (m_uiFlags & ATTRIB_FLAGS_RANGED) != 0; }
    bool IsHidden() const { return (m_uiFlags & ATTRIB_FLAGS_HIDDEN) != 0; }
    void SetRanged(bool on) { SetFlag(ATTRIB_FLAGS_RANGED, on); }
    void SetHidden(bool on) { SetFlag(ATTRIB_FLAGS_HIDDEN, on); }

    // Each setter gives the attribute its type and value.
    void SetValue_Bool(bool value);
    void SetValue_String(const char* value);
    void SetValue_UnsignedInt(uint32_t value);
    void SetValue_Float(float value);
    void SetValue_Point2(const float value[2]) { SetFloats(ATTRIB_TYPE_POINT2, value); }
    void SetValue_Point3(const float value[3]) { SetFloats(ATTRIB_TYPE_POINT3, value); }
    void SetValue_Point4(const float value[4]) { SetFloats(ATTRIB_TYPE_POINT4, value); }
    void SetValue_Matrix3(const float value[9]) { SetFloats(ATTRIB_TYPE_MATRIX3, value); }
    void SetValue_Matrix4(const float value[16]) { SetFloats(ATTRIB_TYPE_MATRIX4, value); }
    // Three components: alpha is 1.
    void SetValue_Color(const float rgb[3]);
    void SetValue_ColorA(const float rgba[4]) { SetFloats(ATTRIB_TYPE_COLOR, rgba); }
    void SetValue_Texture(uint32_t slot, const char* defaultName);

    // Each getter answers false unless the attribute has its type.
    bool GetValue_Bool(bool& value) const;
    bool GetValue_String(const char*& value) const;
    bool GetValue_UnsignedInt(uint32_t& value) const;
    bool GetValue_Float(float& value) const;
    bool GetValue_Point2(float value[2]) const { return GetFloats(ATTRIB_TYPE_POINT2, value); }
    bool GetValue_Point3(float value[3]) const { return GetFloats(ATTRIB_TYPE_POINT3, value); }
    bool GetValue_Point4(float value[4]) const { return GetFloats(ATTRIB_TYPE_POINT4, value); }
    bool GetValue_Matrix3(float value[9]) const { return GetFloats(ATTRIB_TYPE_MATRIX3, value); }
    bool GetValue_Matrix4(float value[16]) const { return GetFloats(ATTRIB_TYPE_MATRIX4, value); }
    bool GetValue_ColorA(float value[4]) const { return GetFloats(ATTRIB_TYPE_COLOR, value); }
    bool GetValue_Texture(uint32_t& slot, const char*& defaultName) const;

    // Bounds: false when the attribute has another type.
    bool SetRange_UnsignedInt(uint32_t low, uint32_t high);
    bool GetRange_UnsignedInt(uint32_t& low, uint32_t& high) const;
    // The float, point, colour types with as many components as the type has.
    bool SetRange_Floats(uint32_t type, const float* low, const float* high);
    bool GetRange_Floats(uint32_t type, float* low, float* high) const;
    // Three components: both alphas are 1.
    bool SetRange_Color(const float low[3], const float high[3]);

    // The number of float components of a type; 0 for the others.
    static uint32_t FloatCount(uint32_t type);
    // The value of a float type (float, point, colour or matrix) as its
    // FloatCount(type) components; the getter answers false unless the
    // attribute has that type.
    void SetFloats(uint32_t type, const float* value);
    bool GetFloats(uint32_t type, float* value) const;

private:
    static bool HasFloatBounds(uint32_t type);
    void SetFlag(uint32_t flag, bool on) { m_uiFlags = on ? m_uiFlags | flag : m_uiFlags & ~flag; }
    friend class NiShaderDescFields<NiShaderAttributeDesc>;
    // The flags, type and value in file order.
    template <class Self, class Io> static bool TransferFields(Self& self, Io io);

    uint32_t m_uiType = ATTRIB_TYPE_UNDEFINED;
    uint32_t m_uiFlags = 0;
    bool m_bValue = false;
    // The unsigned value, or the texture slot; bounds of unsigned and string types.
    uint32_t m_uiValue = 0;
    uint32_t m_uiLow = 0;
    uint32_t m_uiHigh = 0;
    float m_afValue[16] = {};
    float m_afLow[16] = {};
    float m_afHigh[16] = {};
    std::string m_kString;
    std::string m_kDefaultTexture;
};

using NiShaderAttributeDescPtr = NiRefPtr<NiShaderAttributeDesc>;

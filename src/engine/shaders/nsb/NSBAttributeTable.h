#pragma once
// An ordered table of shader attributes, with one adder per attribute type.

#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"

#include <cstdint>
#include <vector>

class NiBinaryShaderStream;

class NSBAttributeTable
{
public:
    // Attributes are found by a walk over the table; it holds no more.
    static constexpr uint32_t MaxAttributes = 4096;

    // Case-insensitive.
    NiShaderAttributeDesc* GetAttributeByName(const char* name) const;
    const std::vector<NiShaderAttributeDescPtr>& GetAttributes() const { return m_kAttributes; }

    // Each adder refuses a name already present. The bounded ones set the
    // bounds and the ranged bit only when a high bound is non-zero. The
    // description argument is not kept.
    bool AddAttribDesc_Bool(const char* name, const char* description, bool hidden, bool value);
    bool AddAttribDesc_UnsignedInt(const char* name, const char* description, bool hidden,
                                   uint32_t value, uint32_t low, uint32_t high);
    bool AddAttribDesc_Float(const char* name, const char* description, bool hidden, float value,
                             float low, float high);
    bool AddAttribDesc_Point2(const char* name, const char* description, bool hidden,
                              const float* value, const float* low, const float* high);
    bool AddAttribDesc_Point3(const char* name, const char* description, bool hidden,
                              const float* value, const float* low, const float* high);
    bool AddAttribDesc_Point4(const char* name, const char* description, bool hidden,
                              const float* value, const float* low, const float* high);
    bool AddAttribDesc_Matrix3(const char* name, const char* description, bool hidden,
                               const float* value);
    bool AddAttribDesc_Matrix4(const char* name, const char* description, bool hidden,
                               const float* value);
    // Three components; alphas are 1.
    bool AddAttribDesc_Color(const char* name, const char* description, bool hidden,
                             const float* value, const float* low, const float* high);
    bool AddAttribDesc_ColorA(const char* name, const char* description, bool hidden,
                              const float* value, const float* low, const float* high);
    bool AddAttribDesc_Texture(const char* name, const char* description, bool hidden,
                               uint32_t slot, const char* defaultName);

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    NiShaderAttributeDescPtr NewAttribute(const char* name, bool hidden);
    bool AddFloats(const char* name, bool hidden, uint32_t type, const float* value,
                   const float* low, const float* high);

    std::vector<NiShaderAttributeDescPtr> m_kAttributes;
};

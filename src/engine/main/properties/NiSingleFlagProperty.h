#pragma once
// The shared form of the properties whose state is one flag bit (dithering,
// smooth shading, specular lighting, wireframe): a 16-bit flags word of which
// bit 0 counts.

#include "engine/main/properties/NiProperty.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cstdint>

template <uint32_t TypeCode> class NiSingleFlagProperty : public NiProperty
{
public:
    uint32_t Type() const override { return TypeCode; }
    static constexpr uint32_t GetType() { return TypeCode; }

    uint16_t GetFlags() const { return m_usFlags; }
    void SetFlags(uint16_t flags) { m_usFlags = flags; }

    void LoadBinary(NiSceneStream& stream) override
    {
        NiProperty::LoadBinary(stream);
        if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
        {
            m_usFlags = stream.ReadU16();
        }
        else
        {
            m_usFlags = stream.GetLegacyPropertyFlags() & 1;
        }
    }

    void SaveBinary(NiSceneStream& stream) override
    {
        NiProperty::SaveBinary(stream);
        stream.WriteU16(m_usFlags);
    }

    bool IsEqual(const NiObject* other) const override
    {
        return NiProperty::IsEqual(other) &&
               GetBit() == static_cast<const NiSingleFlagProperty*>(other)->GetBit();
    }

protected:
    explicit NiSingleFlagProperty(uint16_t flags) : m_usFlags(flags) {}

    bool GetBit() const { return (m_usFlags & 1) != 0; }
    void SetBit(bool on)
    {
        m_usFlags = static_cast<uint16_t>(on ? (m_usFlags | 1) : (m_usFlags & ~1));
    }

    void CopyFieldsTo(NiSingleFlagProperty* destination, NiCloneContext& context) const
    {
        NiProperty::CopyFieldsTo(destination, context);
        destination->m_usFlags = m_usFlags;
    }

    void AddDebugStrings(NiDebugStrings& strings, const char* className, const char* label) const
    {
        NiProperty::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(className));
        strings.push_back(NiDebugString(label, GetBit()));
    }

private:
    uint16_t m_usFlags;
};

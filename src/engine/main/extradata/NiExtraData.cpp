#include "engine/main/extradata/NiExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/system/NiText.h"

#include <algorithm>
#include <utility>

namespace {
// Files from this version on name each record; older ones chain the records
// of an owner instead and follow the link with a block of raw bytes.
constexpr uint32_t ExtraDataNamedVersion = NiSceneStream::GetVersion(5, 0, 0, 11);

// The raw bytes of a record from an old file: the binary record class takes
// them over where it is registered, here they are passed over.
struct LegacyExtraDataBytes
{
    void LoadBinary(NiSceneStream& stream)
    {
        uint32_t remaining = stream.ReadU32();
        char chunk[4096];
        while (remaining > 0 && !stream.IsDamaged())
        {
            const uint32_t bytes = std::min<uint32_t>(remaining, sizeof(chunk));
            stream.ReadBytes(chunk, bytes);
            remaining -= bytes;
        }
    }
};
} // namespace

constexpr auto NiExtraData::Fields()
{
    return std::tuple{
        NiNameField(&Self::m_pcName, "m_pcName").Since(ExtraDataNamedVersion),
        NiLinkField<NiWholeObjectRule>(&Self::m_pkLegacyNext, nullptr)
            .Until(ExtraDataNamedVersion)
            .StreamOnly(),
        NiSkippedField<LegacyExtraDataBytes, Self>().Until(ExtraDataNamedVersion),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiExtraData, NiObject);

void NiExtraData::SetName(const char* name)
{
    m_pcName = name && *name ? NiStrdup(name) : nullptr;
}

NiExtraData* NiExtraData::TakeLegacyNext()
{
    return std::exchange(m_pkLegacyNext, nullptr);
}

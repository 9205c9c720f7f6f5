/*
 * Transfers the name and then the description, stopping at the first failure; reading must keep
 * the order used for writing.
 */
#include "engine/renderer/shaderdesc/NiShaderDescBase.h"

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

bool NiShaderDescBase::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteString(m_kName) && stream.WriteString(m_kDescription);
}

bool NiShaderDescBase::LoadBinary(NiBinaryShaderStream& stream)
{
    return stream.ReadString(m_kName) && stream.ReadString(m_kDescription);
}

/*
 * Keeps a shader's name and implementation number, and reads or writes the pair in a scene stream,
 * in the same field order both ways.
 */
#include "engine/main/render/NiShader.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiText.h"

const NiClassRecord NiShader::ms_kClassRecord("NiShader", nullptr);

NiShader::NiShader(const char* name, uint32_t implementation) : m_uiImplementation(implementation)
{
    SetName(name);
}

// Replaces the owned copy, so a pointer got earlier from GetName is no longer valid.
void NiShader::SetName(const char* name)
{
    // An empty text names nothing, as a null one.
    m_pcName = name && *name ? NiStrdup(name) : nullptr;
}

void NiShader::LoadReference(NiSceneStream& stream)
{
    m_pcName = stream.ReadCString();
    m_uiImplementation = stream.ReadU32();
}

void NiShader::SaveReference(NiSceneStream& stream) const
{
    stream.WriteCString(m_pcName.get());
    stream.WriteU32(m_uiImplementation);
}

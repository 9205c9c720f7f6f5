/*
 * Stores a shader's name and implementation number and streams the pair; the name is the object's
 * own copy, so the caller's text need not outlive the call.
 */
#include "engine/main/NiShader.h"

#include "engine/main/NiSceneStream.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiShader, NiObject);

NiShader::NiShader(const char* name, uint32_t implementation) : m_uiImplementation(implementation)
{
    SetName(name);
}

void NiShader::SetName(const char* name)
{
    m_pcName.reset();
    if (name)
    {
        // Counts the closing zero: "abc" copies 4 bytes.
        const size_t length = std::strlen(name) + 1;
        m_pcName = std::make_unique<char[]>(length);
        std::memcpy(m_pcName.get(), name, length);
    }
}

void NiShader::LoadReference(NiSceneStream& stream)
{
    // Reads in the order SaveReference writes.
    m_pcName = stream.ReadCString();
    m_uiImplementation = stream.ReadU32();
}

void NiShader::SaveReference(NiSceneStream& stream) const
{
    stream.WriteCString(m_pcName.get());
    stream.WriteU32(m_uiImplementation);
}

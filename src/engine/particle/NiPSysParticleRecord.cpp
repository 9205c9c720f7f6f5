/*
 * Reads, writes and compares one particle's record. Load and save must keep the same field order
 * and widths, since the stream holds no labels: two vectors of 12 bytes, three floats and two
 * 16-bit values make the 40 bytes.
 */
#include "engine/particle/NiPSysParticleRecord.h"

#include "engine/main/stream/NiSceneStream.h"

void NiPSysParticleRecord::LoadBinary(NiSceneStream& stream)
{
    m_kVelocity.LoadBinary(stream);
    m_kRotationAxis.LoadBinary(stream);
    m_fAge = stream.ReadFloat();
    m_fLifeSpan = stream.ReadFloat();
    m_fLastUpdate = stream.ReadFloat();
    m_usGeneration = stream.ReadU16();
    m_usCode = stream.ReadU16();
}

void NiPSysParticleRecord::SaveBinary(NiSceneStream& stream) const
{
    m_kVelocity.SaveBinary(stream);
    m_kRotationAxis.SaveBinary(stream);
    stream.WriteFloat(m_fAge);
    stream.WriteFloat(m_fLifeSpan);
    stream.WriteFloat(m_fLastUpdate);
    stream.WriteU16(m_usGeneration);
    stream.WriteU16(m_usCode);
}

// Floats are compared exactly, with no tolerance, so a record holding a NaN differs even from
// itself.
bool NiPSysParticleRecord::operator==(const NiPSysParticleRecord& other) const
{
    return m_kVelocity == other.m_kVelocity && m_kRotationAxis == other.m_kRotationAxis &&
           m_fAge == other.m_fAge && m_fLifeSpan == other.m_fLifeSpan &&
           m_fLastUpdate == other.m_fLastUpdate && m_usGeneration == other.m_usGeneration &&
           m_usCode == other.m_usCode;
}

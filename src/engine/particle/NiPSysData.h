#pragma once
// The particles of a particle system: the drawn arrays of the base data, one
// record per particle, and the particles added since the last activation,
// which wait after the active ones until the next update makes them active.

#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysParticleRecord.h"

#include <memory>

class NiPSysData : public NiFieldObject<NiPSysData, NiParticlesData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr uint16_t kInvalidIndex = 0xFFFF;

    // Room for maxCount particles with positions, radii and sizes, none of
    // them active; colours and rotations when asked for.
    explicit NiPSysData(uint16_t maxCount, bool hasColors = true, bool hasRotations = false);

    NiPSysParticleRecord* GetParticleInfo() const { return m_pkParticleInfo.get(); }
    uint16_t GetMaxParticleCount() const { return m_usVertices; }
    uint16_t GetNumAddedParticles() const { return m_usNumAddedParticles; }
    uint16_t GetAddedParticlesBase() const { return m_usAddedParticlesBase; }
    // Forgets the added particles (a reset).
    void ClearAddedParticles();

    // The index a new particle is written at, after the active and the added
    // ones; kInvalidIndex when the data is full. The particle stays inactive
    // until ActivateAddedParticles.
    uint16_t AddParticle();
    // Makes the particles added since the last call active, contiguous with
    // the active ones.
    virtual void ActivateAddedParticles();
    // The last active particle and its record fill the hole.
    bool RemoveParticle(uint16_t i) override;

    // The listed fields; added particles beyond the particle count damage
    // the file.
    void LoadBinary(NiSceneStream& stream) override;

protected:
    NiPSysData() = default;

    std::unique_ptr<NiPSysParticleRecord[]> m_pkParticleInfo;
    uint16_t m_usNumAddedParticles = 0;
    uint16_t m_usAddedParticlesBase = 0;

private:
    friend FieldObject;
    struct OwnArraysField;
    struct ParticleRecordsField;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiPSysData, NiParticlesData>;

using NiPSysDataPtr = NiRefPtr<NiPSysData>;

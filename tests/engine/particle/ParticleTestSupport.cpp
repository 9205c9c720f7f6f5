/*
 * Builds the small particle systems, emitters and loaded scenes that the particle tests work on,
 * and starts the engine core ahead of the particle module.
 */
#include "ParticleTestSupport.h"

#include "engine/main/TestObjects.h"
#include "engine/particle/NiParticleLibrary.h"

void EnsureParticlesStarted()
{
    EnsureEngineStarted();
    NiParticleLibrary::Startup();
}

NiParticleSystemPtr MakeSystem(uint16_t maxCount)
{
    return new NiParticleSystem(new NiPSysData(maxCount));
}

NiRefPtr<NiPSysBoxEmitter> MakePointEmitter(float speed, float lifeSpan)
{
    NiRefPtr<NiPSysBoxEmitter> emitter = new NiPSysBoxEmitter("emitter", 10, nullptr, 0, 0, 0);
    emitter->SetSpeed(speed);
    emitter->SetLifeSpan(lifeSpan);
    return emitter;
}

void FillActive(NiPSysData& data, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
    {
        // Position and age go to the slot AddParticle returned, which need not equal i when the
        // data already holds particles.
        const uint16_t index = data.AddParticle();
        data.GetVertices()[index] = NiPoint3(static_cast<float>(i), 0.0f, 0.0f);
        data.GetParticleInfo()[index].m_fAge = static_cast<float>(i);
    }
    data.ActivateAddedParticles();
}

NiObjectPtr LoadScene(const std::vector<char>& bytes)
{
    NiSceneStream stream;
    // Empty input is turned away first, and a stream without a root also gives null, so
    // GetRootAt(0) runs with a root present.
    if (bytes.empty() ||
        !stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())) ||
        stream.GetRootCount() == 0)
    {
        return nullptr;
    }
    return stream.GetRootAt(0);
}

/*
 * Checks what emitters write into a new particle: its place, velocity, age and clock. The tests
 * call Emit directly with a time and a list of ages, and read the results from the start of the
 * data arrays. Nothing activates or updates the particles in between, so the values are as Emit
 * left them. Direction is tested with a point emitter, start positions with box, cylinder and
 * sphere volumes.
 */
#include "ParticleTestSupport.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/emitters/NiPSysCylinderEmitter.h"
#include "engine/particle/emitters/NiPSysSphereEmitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct EmitterCase
{
    const char* name;
    float speed;
    float declination;
    float planarAngle;
    float lifeSpan;
    // Ages handed to Emit. One beyond lifeSpan leaves no particle, so this list can be longer than
    // createdAges.
    std::vector<float> ages;
    float time;
    // Expected: one entry per created particle.
    std::vector<float> createdAges;
    NiPoint3 velocity;
};

const EmitterCase kEmitterCases[] = {
    {"born dead is skipped without a slot",
     0.0f,
     0.0f,
     0.0f,
     2.0f,
     {0.5f, 2.5f, 1.0f},
     1.0f,
     {0.5f, 1.0f},
     NiPoint3(0, 0, 0)},
    {"declination 0 emits along +Z",
     3.0f,
     0.0f,
     0.0f,
     5.0f,
     {0.0f},
     1.0f,
     {0.0f},
     NiPoint3(0, 0, 3)},
    {"declination a right angle emits along +X",
     3.0f,
     NI_HALF_PI,
     0.0f,
     5.0f,
     {0.0f},
     1.0f,
     {0.0f},
     NiPoint3(3, 0, 0)},
    {"planar angle turns about +Z",
     2.0f,
     NI_HALF_PI,
     NI_HALF_PI,
     5.0f,
     {0.0f},
     1.0f,
     {0.0f},
     NiPoint3(0, 2, 0)},
};
} // namespace

TEST(NiPSysEmitter, EmitsByAgeLifeAndDirection)
{
    for (const EmitterCase& c : kEmitterCases)
    {
        SCOPED_TRACE(c.name);
        NiParticleSystemPtr system = MakeSystem(8);
        NiRefPtr<NiPSysBoxEmitter> emitter = MakePointEmitter(c.speed, c.lifeSpan);
        emitter->SetDeclination(c.declination);
        emitter->SetPlanarAngle(c.planarAngle);
        emitter->SetInitialRadius(0.5f);
        system->AddModifier(emitter);

        emitter->Emit(c.time, static_cast<uint32_t>(c.ages.size()), c.ages.data());

        NiPSysData& data = *system->GetPSysData();
        ASSERT_EQ(data.GetNumAddedParticles(), c.createdAges.size());
        for (size_t i = 0; i < c.createdAges.size(); ++i)
        {
            const NiPSysParticleRecord& record = data.GetParticleInfo()[i];
            EXPECT_EQ(record.m_fAge, c.createdAges[i]);
            EXPECT_EQ(record.m_fLifeSpan, c.lifeSpan);
            EXPECT_EQ(record.m_fLastUpdate, c.time - c.createdAges[i]);
            EXPECT_NEAR(record.m_kVelocity.x, c.velocity.x, 1e-5f);
            EXPECT_NEAR(record.m_kVelocity.y, c.velocity.y, 1e-5f);
            EXPECT_NEAR(record.m_kVelocity.z, c.velocity.z, 1e-5f);
            EXPECT_EQ(data.GetRadii()[i], 0.5f);
            EXPECT_EQ(data.GetColors()[i], NiColorA(1, 1, 1, 1));
        }
    }
}

TEST(NiPSysEmitter, ParticleBornAtAgeHalfStartsHalfASecondBack)
{
    NiParticleSystemPtr system = MakeSystem(2);
    NiRefPtr<NiPSysBoxEmitter> emitter = MakePointEmitter(1.0f, 5.0f);
    system->AddModifier(emitter);
    const float age = 0.5f;
    emitter->Emit(10.0f, 1, &age);
    // The stamp is the moment of birth, 10 - 0.5, so an update that measures from it also covers
    // the half second already lived.
    EXPECT_EQ(system->GetPSysData()->GetParticleInfo()[0].m_fLastUpdate, 9.5f);
}

TEST(NiPSysVolumeEmitter, ShapesStayInsideTheirVolumeInTheObjectsFrame)
{
    NiRefPtr<NiNode> object = new NiNode;
    object->SetTranslate(NiPoint3(10.0f, 0.0f, 0.0f));
    object->SetScale(2.0f);
    // Works out the object's world transform, which has to be current before anything is emitted
    // from it.
    object->Update(0.0f);

    // The test is a plain function pointer, so its lambdas can't capture the object; the loop
    // undoes the move by 10 and the scale of 2 before calling it.
    struct Shape
    {
        const char* name;
        NiRefPtr<NiPSysVolumeEmitter> emitter;
        // Whether a point, taken back into the object's unscaled frame, lies
        // inside the shape.
        bool (*inside)(const NiPoint3&);
    };
    // Sizes are full lengths: the 2 by 4 box allows 1 and 2 either side of the centre, and the
    // cylinder's height of 2 allows 1 up and down. The small excess over 1 leaves room for float
    // rounding.
    const Shape shapes[] = {
        {"flat box", new NiPSysBoxEmitter("box", 1, object, 2.0f, 4.0f, 0.0f),
         [](const NiPoint3& p) { return std::fabs(p.x) <= 1 && std::fabs(p.y) <= 2 && p.z == 0; }},
        {"cylinder", new NiPSysCylinderEmitter("cylinder", 1, object, 1.0f, 2.0f),
         [](const NiPoint3& p) {
             return p.x * p.x + p.y * p.y <= 1.0001f && std::fabs(p.z) <= 1.0001f;
         }},
        {"sphere", new NiPSysSphereEmitter("sphere", 1, object, 1.0f),
         [](const NiPoint3& p) { return p.SqrLength() <= 1.0001f; }},
    };
    for (const Shape& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        NiParticleSystemPtr system = MakeSystem(200);
        shape.emitter->SetSpeed(3.0f);
        shape.emitter->SetLifeSpan(5.0f);
        system->AddModifier(shape.emitter);
        std::vector<float> ages(200, 0.0f);
        shape.emitter->Emit(0.0f, 200, ages.data());

        float farthest = 0.0f;
        for (uint16_t i = 0; i < 200; ++i)
        {
            const NiPoint3 local =
                (system->GetPSysData()->GetVertices()[i] - NiPoint3(10.0f, 0.0f, 0.0f)) * 0.5f;
            EXPECT_TRUE(shape.inside(local)) << local.x << " " << local.y << " " << local.z;
            farthest = std::max(farthest, std::sqrt(local.x * local.x + local.y * local.y));
            // Scaling the object spreads the particles but keeps their speed.
            EXPECT_NEAR(system->GetPSysData()->GetParticleInfo()[i].m_kVelocity.Length(), 3.0f,
                        1e-4f);
        }
        // For the cylinder and the sphere, an unscaled start would stay within 1 unit in the
        // world, or 0.5 after the halving above, so going past 0.5 shows that the scale was
        // applied.
        EXPECT_GT(farthest, 0.5f) << "the scale doubles the spread, not the extent";
    }
}

TEST(NiPSysVolumeEmitter, WithoutAnObjectParticlesStartAroundTheSystemOrigin)
{
    NiParticleSystemPtr system = MakeSystem(50);
    system->SetWorldSpace(false);
    system->SetTranslate(NiPoint3(0.0f, 0.0f, 100.0f));
    system->Update(0.0f);
    NiRefPtr<NiPSysSphereEmitter> emitter = new NiPSysSphereEmitter("s", 1, nullptr, 1.0f);
    emitter->SetLifeSpan(1.0f);
    system->AddModifier(emitter);
    std::vector<float> ages(50, 0.0f);
    emitter->Emit(0.0f, 50, ages.data());
    for (uint16_t i = 0; i < 50; ++i)
    {
        // Positions are in the system's own space here. With the system 100 up, a start round the
        // world origin would lie about 100 units away.
        EXPECT_LE(system->GetPSysData()->GetVertices()[i].Length(), 1.0001f);
    }
}

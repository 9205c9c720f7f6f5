#pragma once
// A particle effect taken over by the game: a copy of a particle scene of the
// graphic data, whose first particle system loses its own emitters and gets
// the game's emitter instead. The copy keeps the change away from other users
// of the same resource.

#include "core/Strings.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiParticleSystem.h"
#include "environment/GraphicResourceHold.h"

class NiPSysEmitter;

struct ParticleEffectScene
{
    GraphicResourceHold resources;
    NiNodePtr scene;
    NiParticleSystemPtr particleSystem;

    // Loads (folder, name) at position and hands its particle system to the
    // emitter, all particles dropped; false when the resource is missing, does
    // not load or holds no particle system.
    bool Load(std::u16string_view folder, std::u16string_view name, const NiPoint3& position,
              NiPSysEmitter* emitter);
    // Moves the scene and runs it, with its particles, to time.
    void Update(float time);
    // Draws the scene when its system holds particles; false when nothing was drawn.
    bool Draw(NiCamera& camera);
    bool HasParticles() const;
    void Release();
};

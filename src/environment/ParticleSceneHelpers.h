#pragma once
// Scene-graph helpers for effects that take over a particle system loaded
// from a scene file.

class NiAVObject;
class NiParticleSystem;

// The first particle system of the tree, depth first, children in order; a
// particle system node is taken itself. Null when there is none.
NiParticleSystem* FindParticleSystem(NiAVObject* tree);

// Removes every emitter of the system together with the controllers that
// drive an emitter of that name, so an effect can add its own emitter.
void RemoveParticleEmitters(NiParticleSystem& system);

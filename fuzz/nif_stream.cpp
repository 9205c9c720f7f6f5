// Loads arbitrary bytes as a NIF scene; a damaged file must be refused
// without crashing, reading past the data or allocating absurd sizes. A
// loaded scene is saved and loaded again, which must succeed.
#include "NifRoundTrip.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/system/NiStaticDataRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        // As at engine start: the libraries register, the registry starts
        // them, the collision, animation and particle modules among them
        // (the particle controllers take the animation's interpolators).
        NiMainLibrary::Register();
        NiCollisionLibrary::Register();
        NiAnimationLibrary::Register();
        NiParticleLibrary::Register();
        NiStaticDataRegistry::Init();
        return true;
    }();
    (void)started;
    fuzzing::LoadSaveAndReloadNif(data, size);
    return 0;
}

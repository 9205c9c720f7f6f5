// Reads arbitrary bytes as "distance.ini" of an init folder and gives objects
// of several sizes their view distances from it, with and without distances
// of their own.
#include "FuzzSupport.h"
#include "core/files/FileIndex.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdint>
#include <limits>

// Writes the input to disk, indexes its folder and makes that index the selection GameObject works
// from, then runs ten fresh objects, five sizes each with and without "fardistance", through
// ApplyMorphState. The selection is static state shared between runs, so it is set before the
// first object and withdrawn at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, HashKeyCache>();
    const fuzzing::InputPath init("init");
    init.Write(data, size, "distance.ini");

    FileIndex folders;
    folders.m_roots = {init.Wide()};
    folders.Rebuild();
    GameObject::SetInitSelection(&folders);
    GameObject::ResetDistanceFile();
    constexpr float kHuge = std::numeric_limits<float>::max();
    // Edge cases for float arithmetic: 1e-30 squared underflows to zero, and kHuge squared, or
    // kHuge + kHuge, overflows to infinity. In this loop the name size hides the byte count.
    for (const NiPoint3& size :
         {NiPoint3(2.0f, 4.0f, 6.0f), NiPoint3(0.0f, 1.0f, 1.0f), NiPoint3(-3.0f, 1.0f, 1.0f),
          NiPoint3(1e-30f, 1e-30f, 1e-30f), NiPoint3(kHuge, kHuge, 1.0f)})
    {
        for (const bool own : {false, true})
        {
            GameObjectPtr object = NewGameObject(u"fuzz", u"fuzz");
            object->AddVariable<NiPoint3>("dimension", NiPoint3());
            object->AddVariable<float>("scale", 1.0f);
            object->AddVariable<float>("timescale", 1.0f);
            object->AddVariable<String>("cast", "fuzz");
            object->AddVariable<NiPoint3>("size", size);
            if (own)
            {
                object->AddVariable<float>("fardistance", 7.0f);
            }
            object->ApplyMorphState();
        }
    }
    // The index is a local, so its pointer must not outlive this call.
    GameObject::SetInitSelection(nullptr);
    GameObject::ResetDistanceFile();
    return 0;
}

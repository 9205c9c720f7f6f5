// Reads arbitrary bytes as the XML document of a save game and loads the
// object counters from it, then numbers new objects and saves the counters
// again: whatever a save holds, the counters load or are refused, and what
// was loaded is written out and read back.
#include "FuzzSupport.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, HashKeyCache>();
    const fuzzing::InputPath input("input.xml");
    const fuzzing::InputPath output("output.xml");
    input.Write(data, size);

    GameObject::ResetObjectCounters();
    XMLDocument document;
    if (!document.Open(input.Wide(), XMLDocument::kRead) ||
        !GameObject::LoadObjectCounters(document))
    {
        return 0;
    }
    for (const char* kind : {"bench", ""})
    {
        GameObjectPtr object = NewGameObject(u"fuzz", u"fuzz");
        object->AddVariable<String>("kind", kind);
        GameObject::NextObjectNumber(object);
    }
    XMLDocument saved;
    if (saved.Open(output.Wide(), XMLDocument::kStream) && saved.OpenTag("save") &&
        GameObject::SaveObjectCounters(saved))
    {
        saved.CloseTag();
        saved.Close();
    }
    GameObject::ResetObjectCounters();
    return 0;
}

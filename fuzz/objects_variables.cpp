// Feeds arbitrary bytes, as an XML file, to the loading of a game object's
// variables: an object holding variables of every saved table reads them back
// from the document's "object" tag, its path through a store that takes any
// bytes.
#include "FuzzSupport.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPathStore.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdint>
#include <string>

namespace {
class NoPath : public iPath
{
public:
    void destroy() override { delete this; }
    uint32_t size() const override { return 0; }
    cPosition position(uint32_t) const override { return {}; }
    uint32_t length() const override { return 0; }
};

class AnyBytes : public GameObjectPathStore
{
public:
    String StorePath(iPath&) override { return {}; }
    iPath* LoadPath(const uint8_t*, size_t) override { return new NoPath; }
};

template <size_t... I> void AddEach(GameObject& object, std::index_sequence<I...>)
{
    (object.AddVariable<TableType<I>>("v" + std::to_string(I), TableType<I>{}), ...);
    // A few names as the game's own saves carry them.
    object.AddVariable<STDvector<uint32_t>>("childidlist", {1, 2});
    object.AddVariable<NiPoint3>("translation", {});
    object.AddVariable<STDvector<String>>("texturelist", {"a"});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, HashKeyCache>();
    static AnyBytes store;
    GameObject::SetPathStore(&store);
    const fuzzing::InputPath input("input.xml");
    input.Write(data, size);

    GameObjectPtr object = NewGameObject(u"fuzz", u"fuzz");
    AddEach(*object, std::make_index_sequence<kVariableTableCount>());
    XMLDocument document;
    if (document.Open(input.Wide(), XMLDocument::kRead) && document.OpenTag("object", true))
    {
        object->LoadVariables(document, 70);
        // Loading twice reads the same document again.
        object->LoadVariables(document, 66);
    }
    return 0;
}

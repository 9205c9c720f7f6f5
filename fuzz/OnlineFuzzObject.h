#pragma once
// The game object that the online fuzz targets read into: id 1, one variable of every data-type
// code named "v<code>", and a path store that takes any bytes.
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPathStore.h"
#include "online/transport/NetDataType.h"

#include <string>
#include <utility>

namespace fuzzing {

class OnlineNoPath : public iPath
{
public:
    void destroy() override { delete this; }
    uint32_t size() const override { return 0; }
    cPosition position(uint32_t) const override { return {}; }
    uint32_t length() const override { return 0; }
};

class OnlineAnyBytes : public GameObjectPathStore
{
public:
    String StorePath(iPath&) override { return String("path"); }
    iPath* LoadPath(const uint8_t*, size_t length) override
    {
        return length % 2 == 0 ? new OnlineNoPath : nullptr;
    }
};

inline std::string OnlineVariableName(size_t code)
{
    return "v" + std::to_string(code);
}

template <size_t... Codes>
void AddOnlineVariables(GameObject& object, std::index_sequence<Codes...>)
{
    (object.AddVariable<NetDataValue<Codes>>(OnlineVariableName(Codes), NetDataValue<Codes>{}),
     ...);
}

// A fresh object under id 1 for each input.
inline GameObjectPtr MakeOnlineObject()
{
    static OnlineAnyBytes store;
    GameObject::SetPathStore(&store);
    GAMEOBJECTMANAGER().RemoveAllObjects();
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"fuzz", 1);
    if (object)
    {
        AddOnlineVariables(*object, std::make_index_sequence<NDT_PATH>());
    }
    return object;
}

} // namespace fuzzing

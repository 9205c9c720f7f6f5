#include "parkdata/AppGameObject.h"

#include "objects/Keywords.h"
#include "parkdata/VariableSchema.h"

#include <algorithm>

namespace {
AppGameObject::Services& CurrentServices()
{
    static AppGameObject::Services services;
    return services;
}
} // namespace

void AppGameObject::Initialize()
{
    GameObject::SetVariableHook(&AppGameObject::AddApplicationVariablesHook);
    InstallLifecycleHooks();
}

void AppGameObject::SetServices(const Services& services)
{
    CurrentServices() = services;
}

const AppGameObject::Services& AppGameObject::GetServices()
{
    return CurrentServices();
}

bool AppGameObject::AddApplicationVariables(GameObject* object)
{
    if (!object)
    {
        return false;
    }
    return VariableSchema(*object, CurrentServices()).Apply();
}

bool AppGameObject::AddApplicationVariablesHook(GameObject& object)
{
    return AddApplicationVariables(&object);
}

void AppGameObject::UpdateTextureIndex(GameObject& object)
{
    if (!object.HasVariable<String>(DEFAULTTEXTURE) ||
        !object.HasVariable<STDvector<String>>(TEXTURELIST) ||
        !object.HasVariable<int32_t>(TEXTUREINDEX))
    {
        return;
    }
    const String& texture = object.GetVariable<String>(DEFAULTTEXTURE);
    const STDvector<String>& textures = object.GetVariable<STDvector<String>>(TEXTURELIST);
    const auto found = std::find(textures.begin(), textures.end(), texture);
    if (found != textures.end())
    {
        object.GetVariable<int32_t>(TEXTUREINDEX) = static_cast<int32_t>(found - textures.begin());
    }
}

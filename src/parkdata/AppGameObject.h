#pragma once
// The game's layer over the base layer's game objects: the variable schema
// that every new object receives by its kind, installed into the object model
// as its variable hook.

#include "objects/GameObject.h"

#include <cstdint>

class NeedTableView;

class AppGameObject
{
public:
    // What the schema reads from other services.
    struct Services
    {
        // The need codes; without them no object gets need variables.
        const NeedTableView* needs = nullptr;
        // The game date's AI ticks per day, for the lactation test.
        int64_t ticksPerDay = 500;
        // Points TEXTUREINDEX at DEFAULTTEXTURE's entry in TEXTURELIST; the
        // graphics system may install its own.
        void (*updateTextureIndex)(GameObject& object) = &AppGameObject::UpdateTextureIndex;
    };

    // Installs the schema as the object model's variable hook.
    static void Initialize();
    static void SetServices(const Services& services);
    static const Services& GetServices();

    // Applies the schema to the object. False for a null object, and when an
    // add was refused because the object already had the variable; every other
    // add is made all the same.
    static bool AddApplicationVariables(GameObject* object);

    // When the object has DEFAULTTEXTURE and a TEXTURELIST entry equal to it,
    // TEXTUREINDEX becomes that entry's position; otherwise nothing changes.
    static void UpdateTextureIndex(GameObject& object);

private:
    static bool AddApplicationVariablesHook(GameObject& object);
};

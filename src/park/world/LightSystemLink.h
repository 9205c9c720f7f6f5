#pragma once
// The scene's lights: the sun, made from the master light object, whose
// direction, colours and dimmer the drawing passes read, and the lights that
// other objects carry.

#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class NiLight;
class NiNode;
class XMLDocument;

class LightSystemLink
{
public:
    struct ColorSet
    {
        NiColor ambient{0.5f, 0.5f, 0.5f};
        NiColor diffuse{1.0f, 1.0f, 1.0f};
        NiColor specular{0.0f, 0.0f, 0.0f};
    };
    // Colour set 0 caches the master object's colours; set 1 is the
    // underwater override the sun shows while it is active.
    static constexpr int32_t kObjectColors = 0;
    static constexpr int32_t kUnderwaterColors = 1;

    virtual ~LightSystemLink() = default;

    // Makes the master light from its record again; always true.
    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    // Applies every light and drops those whose objects are gone.
    virtual void Update() = 0;
    // Reads the master object and the shadow factor from a save's "lights"
    // element; without one the master light starts afresh. Always true.
    virtual bool Load(XMLDocument& document) = 0;
    // Scene nodes the lights shine on.
    virtual bool AttachAffectedNode(NiNode* node) = 0;
    virtual bool DetachAffectedNode(NiNode* node) = 0;

    // The sun's cached values.
    virtual const NiPoint3& GetSunDirection() const = 0;
    virtual float GetDimmer() const = 0;
    virtual float GetShadowFactor() const = 0;
    virtual void SetShadowFactor(float factor) = 0;
    virtual NiLight* GetMasterLight() const = 0;
    virtual const GameObjectPtr& GetMasterObject() const = 0;
    virtual const ColorSet& GetColorSet(int32_t index) const = 0;
    virtual int32_t GetActiveColorSet() const = 0;
    virtual void SetActiveColorSet(int32_t index) = 0;

    // The lights of objects.
    virtual void AddObjectLight(GameObject& object) = 0;
    virtual void RemoveObjectLights(uint32_t objectId) = 0;
};

#pragma once
// The scene's engine lights. The master light is the sun, made from the game
// object of record "master" in folder "light"; its direction, colours and
// dimmer are cached here for every pass and shader constant. Objects with
// bool LIGHT get further lights, stored by object id. Each frame the light
// variables of the objects are copied into their engine lights. While the
// camera is under water the sun shows the underwater colour set; the cache
// keeps the object's own colours.

#include "core/Singleton.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiMapTpl.h"
#include "engine/main/scene/lights/NiLight.h"
#include "objects/GameObjectPtr.h"
#include "park/world/LightSystemLink.h"

#include <array>
#include <cstdint>

class NiNode;
class XMLDocument;

class LightSystem : public LightSystemLink
{
public:
    enum MasterKind : int32_t
    {
        MASTER_DIRECTIONAL = 0,
        MASTER_SPOT = 1,
        MASTER_POINT = 2
    };
    struct ColorSet
    {
        NiColor ambient{0.5f, 0.5f, 0.5f};
        NiColor diffuse{1.0f, 1.0f, 1.0f};
        NiColor specular{0.0f, 0.0f, 0.0f};
    };
    static constexpr int32_t kObjectColors = 0;
    static constexpr int32_t kUnderwaterColors = 1;

    LightSystem();
    ~LightSystem() override;
    LightSystem(const LightSystem&) = delete;
    LightSystem& operator=(const LightSystem&) = delete;

    // Makes the master light from its record again; always true.
    bool Initialize();
    void Release();
    bool AddLight(GameObjectPtr object);
    void ApplyLightSettings(GameObjectPtr object);
    // Applies every light and drops those whose objects are gone.
    void Update();
    bool AttachAffectedNode(NiNode* node);
    bool DetachAffectedNode(NiNode* node);
    // Reads the master object and the shadow factor from a save's "lights"
    // element; without one the master light starts afresh. Always true.
    bool Load(XMLDocument& document);

    // The cache the passes read.
    const NiPoint3& GetSunDirection() const { return m_kSunDirection; }
    float GetDimmer() const { return m_fDimmer; }
    float GetShadowFactor() const { return m_fShadowFactor; }
    void SetShadowFactor(float factor) { m_fShadowFactor = factor; }
    int32_t GetMasterKind() const { return m_iMasterKind; }
    const NiRotMatrix& GetMasterRotation() const { return m_kMasterRotation; }
    const NiPoint3& GetMasterTranslation() const { return m_kMasterTranslation; }
    NiLight* GetMasterLight() const { return m_spMasterLight; }
    const GameObjectPtr& GetMasterObject() const { return m_spMasterObject; }
    NiLight* GetLight(uint32_t objectId) const;

    // Colour set 0 caches the master object's colours; set 1 is the
    // underwater override the sun shows while it is active.
    const ColorSet& GetColorSet(int32_t index) const { return m_akColorSets[SetIndex(index)]; }
    ColorSet& GetColorSet(int32_t index) { return m_akColorSets[SetIndex(index)]; }
    int32_t GetActiveColorSet() const { return m_iActiveColorSet; }
    void SetActiveColorSet(int32_t index) { m_iActiveColorSet = SetIndex(index); }

    // The park's view of the lights.
    void AddObjectLight(GameObject& object) override;
    void RemoveObjectLights(uint32_t objectId) override;

private:
    static int32_t SetIndex(int32_t index) { return index == kUnderwaterColors ? 1 : 0; }
    // The master light first, then the others in map order.
    template <typename Operation> void ForEachLight(Operation operation) const;

    NiMapTpl<uint32_t, NiRefPtr<NiLight>> m_kLights{13};
    GameObjectPtr m_spMasterObject;
    NiRefPtr<NiLight> m_spMasterLight;
    int32_t m_iMasterKind = MASTER_DIRECTIONAL;
    NiRotMatrix m_kMasterRotation;
    NiPoint3 m_kMasterTranslation;
    NiPoint3 m_kSunDirection;
    float m_fShadowFactor = 0.0f;
    float m_fDimmer = 1.0f;
    std::array<ColorSet, 2> m_akColorSets;
    int32_t m_iActiveColorSet = kObjectColors;
};

inline LightSystem& LIGHTSYSTEM()
{
    return Singleton<LightSystem>::Instance();
}

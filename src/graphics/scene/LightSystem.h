#pragma once
// The scene's engine lights. The master light is the sun, made from the game
// object of record "master" in folder "light"; its direction, colours and
// dimmer are cached here for every pass and shader constant. Objects with
// bool LIGHT get further lights, stored by object id. Each frame the light
// variables of the objects are copied into their engine lights. While the
// camera is under water the sun shows the underwater colour set; the cache
// keeps the object's own colours.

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

    LightSystem();
    ~LightSystem() override;
    LightSystem(const LightSystem&) = delete;
    LightSystem& operator=(const LightSystem&) = delete;

    bool Initialize() override;
    void Release() override;
    bool AddLight(GameObjectPtr object);
    void ApplyLightSettings(GameObjectPtr object);
    void Update() override;
    bool AttachAffectedNode(NiNode* node) override;
    bool DetachAffectedNode(NiNode* node) override;
    bool Load(XMLDocument& document) override;

    // The cache the passes read.
    const NiPoint3& GetSunDirection() const override { return m_kSunDirection; }
    float GetDimmer() const override { return m_fDimmer; }
    float GetShadowFactor() const override { return m_fShadowFactor; }
    void SetShadowFactor(float factor) override { m_fShadowFactor = factor; }
    int32_t GetMasterKind() const { return m_iMasterKind; }
    const NiRotMatrix& GetMasterRotation() const { return m_kMasterRotation; }
    const NiPoint3& GetMasterTranslation() const { return m_kMasterTranslation; }
    NiLight* GetMasterLight() const override { return m_spMasterLight; }
    const GameObjectPtr& GetMasterObject() const override { return m_spMasterObject; }
    NiLight* GetLight(uint32_t objectId) const;

    const ColorSet& GetColorSet(int32_t index) const override
    {
        return m_akColorSets[SetIndex(index)];
    }
    ColorSet& GetColorSet(int32_t index) { return m_akColorSets[SetIndex(index)]; }
    int32_t GetActiveColorSet() const override { return m_iActiveColorSet; }
    void SetActiveColorSet(int32_t index) override { m_iActiveColorSet = SetIndex(index); }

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

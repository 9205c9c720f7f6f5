#pragma once
// The plant system as the graphic system drives it: its start-up and
// shutdown, the grass options, the shading value and the frame steps of its
// grass renderer, which is missing while grass is off. Before the plant
// system is initialised the options are only stored; afterwards they switch
// the renderer. The AI weather sways the plants through it: the sway is the
// plant system's one value, which the frame hands on as the shading value.

#include "graphics/scene/PlantSystemLink.h"
#include "objects/world/PlantSystem.h"
#include "park/world/PlantSway.h"

class PlantSystemService : public PlantSystemLink, public PlantSway
{
public:
    explicit PlantSystemService(PlantSystem& plants) : m_kPlants(plants) {}

    bool IsInitialized() const override { return m_kPlants.IsInitialized(); }
    bool Initialize() override { return m_kPlants.Initialize(); }
    void Shutdown() override { m_kPlants.Shutdown(); }
    // Bit 0x2 is the "Grass" option, 0x8 "AlphaBlendGrass"; others are ignored.
    void SetOptionBits(uint32_t bits, bool on) override;
    float GetShadingFactor() const override { return m_kPlants.GetValue(); }
    void SetShadingFactor(float factor) override { m_kPlants.SetValue(factor); }
    void SetSway(float sway) override { m_kPlants.SetValue(sway); }
    void AddObject(GameObject& object) override { m_kPlants.AddObject(&object); }
    void RemoveObject(GameObject& object) override { m_kPlants.RemoveObject(&object); }
    bool HasListener() const override { return m_kPlants.GetGrassRenderer() != nullptr; }
    void SetDepthPass(bool on) override;
    void Update(NiCamera& camera, float time) override;
    void DrawOpaque(NiCamera& camera, bool receiveShadows) override;
    void DrawAlpha(NiCamera& camera) override;
    bool ReapplyShaders() override;

private:
    PlantSystem& m_kPlants;
};

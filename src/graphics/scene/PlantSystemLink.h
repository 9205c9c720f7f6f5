#pragma once
// The plant system: grass and plants drawn by its node listener, which may be
// missing.

#include <cstdint>

class GameObject;
class NiCamera;

class PlantSystemLink
{
public:
    virtual ~PlantSystemLink() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool Initialize() = 0;
    // Destroys the node listener and clears the initialised flag.
    virtual void Shutdown() = 0;
    // The plant options (option word bits 0x2, 0x4, 0x8) it follows.
    virtual void SetOptionBits(uint32_t bits, bool on) = 0;
    virtual float GetShadingFactor() const = 0;
    virtual void SetShadingFactor(float factor) = 0;
    // Plant objects join and leave with the graphic registry.
    virtual void AddObject(GameObject& object) = 0;
    virtual void RemoveObject(GameObject& object) = 0;
    virtual bool HasListener() const = 0;
    virtual void SetDepthPass(bool on) = 0;
    virtual void Update(NiCamera& camera, float time) = 0;
    virtual void DrawOpaque(NiCamera& camera, bool receiveShadows) = 0;
    virtual void DrawAlpha(NiCamera& camera) = 0;
    // True without a listener.
    virtual bool ReapplyShaders() = 0;
};

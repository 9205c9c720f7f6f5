#pragma once
// A shape particles bounce off, die at or spawn children at. Colliders form
// a chain under a collider manager; asking the first for a collision asks
// the whole chain, which answers with the earliest one.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

class NiAVObject;
class NiParticleSystem;
class NiPSysColliderManager;
class NiPSysData;

class NiPSysCollider : public NiFieldObject<NiPSysCollider, NiObject>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    // Every collider call walks the chain recursively: a file's chain may be
    // no longer than this.
    static constexpr uint32_t MaxChainLength = 256;

    // Looks for a collision of particle index between previousTime and
    // collisionTime, lowering collisionTime to an earlier one found; the
    // collider of the earliest collision in the chain, or null.
    virtual NiPSysCollider* FindCollision(float previousTime, float& collisionTime,
                                          NiPSysData* data, uint16_t index) = 0;
    // The response: the subclass turns the velocity, then the particle moves
    // to the collision point and may spawn children or die.
    virtual void ResolveCollision(float time, NiPSysData* data, uint16_t index);
    // Refreshes the shape in particle space, then the next collider's.
    virtual void UpdateColliderTransform() = 0;

    float GetBounce() const { return m_fBounce; }
    void SetBounce(float bounce) { m_fBounce = bounce; }
    bool GetSpawnOnCollide() const { return m_bSpawnOnCollide; }
    void SetSpawnOnCollide(bool spawn) { m_bSpawnOnCollide = spawn; }
    bool GetDieOnCollide() const { return m_bDieOnCollide; }
    void SetDieOnCollide(bool die) { m_bDieOnCollide = die; }
    NiPSysSpawnModifier* GetSpawnModifier() const { return m_spSpawnModifier; }
    void SetSpawnModifier(NiPSysSpawnModifier* modifier) { m_spSpawnModifier = modifier; }
    NiPSysColliderManager* GetManager() const { return m_pkManager; }
    void SetManager(NiPSysColliderManager* manager) { m_pkManager = manager; }
    NiPSysCollider* GetNext() const { return m_spNext; }
    void SetNext(NiPSysCollider* next) { m_spNext = next; }
    NiAVObject* GetColliderObj() const { return m_pkColliderObj; }
    void SetColliderObj(NiAVObject* object) { m_pkColliderObj = object; }
    const NiPoint3& GetCollisionPoint() const { return m_kCollisionPoint; }
    float GetCollisionTime() const { return m_fCollisionTime; }

    // Refuses a chain that loops back to this collider.
    void LinkObjects(NiSceneStream& stream) override;
    // Cuts a chain that runs on past MaxChainLength colliders.
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    NiPSysCollider() = default;
    // The system whose particle space the shape lives in: the manager's.
    NiParticleSystem* GetSystem() const;
    // Records a collision found at collisionTime.
    void Record(const NiPoint3& point, float collisionTime);
    // The end of every FindCollision: the next collider's answer when it has
    // one, else this collider when found, else null.
    NiPSysCollider* AskNext(bool found, float previousTime, float& collisionTime, NiPSysData* data,
                            uint16_t index);

    float m_fBounce = 1.0f;
    bool m_bSpawnOnCollide = false;
    bool m_bDieOnCollide = false;
    // Counted: a file may link a spawn modifier that nothing else holds. The
    // spawn modifier holds no collider, so this makes no loop.
    NiPSysSpawnModifierPtr m_spSpawnModifier;
    NiPoint3 m_kCollisionPoint;
    float m_fCollisionTime = 0.0f;
    // Not counted: the manager holds the chain.
    NiPSysColliderManager* m_pkManager = nullptr;
    NiRefPtr<NiPSysCollider> m_spNext;
    // Owned by the scene. Copied, compared and listed here, but the file
    // keeps its link at the start of each shape's own block.
    NiAVObject* m_pkColliderObj = nullptr;
};

extern template class NiFieldObject<NiPSysCollider, NiObject>;

using NiPSysColliderPtr = NiRefPtr<NiPSysCollider>;

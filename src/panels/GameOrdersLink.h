#pragma once
// The game operations that the orders of the command items carry out and the
// panels' searches need, where the game, build mode, the camera and the actor
// AI offer them. The composition root installs the game's own; tests install
// a fake. Without one, "game orders not available" is logged once and every
// query answers no.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

class GameObject;

class GameOrdersLink
{
public:
    virtual ~GameOrdersLink() = default;

    // Build mode
    virtual uint32_t GetPlacedObjectId() const = 0;
    virtual uint32_t GetCarriedObjectId() const = 0;
    virtual void SelectBuildItemFromObject(GameObjectPtr object) = 0;
    virtual void PutDownObject(bool skipStaffStep) = 0;
    virtual void TakeObject(uint32_t id) = 0;
    virtual bool CanRemoveObject(const GameObject& object) const = 0;
    virtual void SellFocusedObject() = 0;
    virtual void SellSelectedObjects() = 0;
    virtual bool StartRailAt(GameObjectPtr anchor) = 0;
    virtual void ContinueRailFrom(GameObjectPtr anchor) = 0;
    // The point the build tools take in place of the pointer's ground point while forced.
    virtual void SetForcedCursor(const NiPoint3& point, bool forced) = 0;
    // The free end of the rail chain that starts at the object, and the catwalk rail end.
    virtual GameObjectPtr FindRailChainEnd(GameObjectPtr object) const = 0;
    virtual GameObjectPtr FindCatwalkRailEnd(GameObjectPtr object) const = 0;
    virtual bool IsFootprintBlocked(const GameObject& object) const = 0;
    // Selection and view
    virtual void Deselect(bool flag) = 0;
    virtual void SetInteractionMode(int32_t mode) = 0;
    virtual bool GetCameraChaseMode() const = 0;
    virtual void SetCameraChaseMode(bool on) = 0;
    virtual void SetCameraInteractor(std::string_view node, uint32_t objectId) = 0;
    // The camera follows the object; a flying camera then zooms out by 10000 and updates.
    virtual void FollowObjectWithCamera(uint32_t objectId) = 0;
    // One terrain cell: the terrain's extent over its grid points along a side less one.
    virtual float GetTerrainCellSize() const = 0;
    // Economy
    virtual bool IsDisposalAllowed() const = 0;
    virtual void AcceptSaleOffer(GameObjectPtr animal) = 0;
    // The avatar and its actions
    virtual bool IsObjectInReach(const GameObject& actor, const GameObject& object) const = 0;
    virtual bool CanPerformAction(GameObjectPtr actor, GameObjectPtr target, int32_t action) = 0;
    virtual bool StartAction(GameObjectPtr actor, GameObjectPtr target, int32_t action) = 0;
    virtual void SetActorInteractorTarget(GameObjectPtr actor, int32_t anim, GameObjectPtr target,
                                          int32_t priority, std::string_view node) = 0;
    virtual void TurnActorTowards(GameObjectPtr actor, float heading, int32_t anim,
                                  GameObjectPtr target, int32_t priority) = 0;
    // The first object ahead of the actor along up to rayCount rays; an empty collision
    // type is the actor's own.
    virtual GameObjectPtr FindObjectAhead(GameObjectPtr actor, std::string_view collisionType,
                                          float range, float width, uint16_t rayCount,
                                          bool flag) = 0;
    virtual GameObjectPtr ResolveGuideObject(GameObjectPtr actor) const = 0;
    virtual void SetQueryCentre(const GameObject& guide) = 0;
    virtual void SetQueryRange(int32_t radius) = 0;
    // The connector line from a screen point to the object, drawn by the graphics core.
    virtual void DrawObjectConnector(int32_t x, int32_t y, uint32_t objectId) = 0;
    // The trade shop for the object, visited by the avatar.
    virtual void OpenShop(uint32_t objectId, uint32_t avatarId) = 0;

    // The installed link, or null after "game orders not available" was logged once.
    static GameOrdersLink* Get();
    static void Install(GameOrdersLink* link);
};

#pragma once
// The game's own orders behind the command items: build mode's hand and
// removal, the player's camera, the actor helpers, the collision probe and the
// level's disposal rule, and the animal market. Deselecting without the
// game's selection service logs "game order Deselect not available" once.

#include "panels/GameOrdersLink.h"

#include <set>
#include <string>

class GameOrders final : public GameOrdersLink
{
public:
    uint32_t GetPlacedObjectId() const override;
    uint32_t GetCarriedObjectId() const override;
    void SelectBuildItemFromObject(GameObjectPtr object) override;
    void PutDownObject(bool skipStaffStep) override;
    void TakeObject(uint32_t id) override;
    bool CanRemoveObject(const GameObject& object) const override;
    void SellFocusedObject() override;
    void SellSelectedObjects() override;
    bool StartRailAt(GameObjectPtr anchor) override;
    void ContinueRailFrom(GameObjectPtr anchor) override;
    void SetForcedCursor(const NiPoint3& point, bool forced) override;
    GameObjectPtr FindRailChainEnd(GameObjectPtr object) const override;
    GameObjectPtr FindCatwalkRailEnd(GameObjectPtr object) const override;
    bool IsFootprintBlocked(const GameObject& object) const override;
    void Deselect(bool flag) override;
    void SetInteractionMode(int32_t mode) override;
    bool GetCameraChaseMode() const override;
    void SetCameraChaseMode(bool on) override;
    void SetCameraInteractor(std::string_view node, uint32_t objectId) override;
    void FollowObjectWithCamera(uint32_t objectId) override;
    float GetTerrainCellSize() const override;
    bool IsDisposalAllowed() const override;
    void AcceptSaleOffer(GameObjectPtr animal) override;
    bool IsObjectInReach(const GameObject& actor, const GameObject& object) const override;
    bool CanPerformAction(GameObjectPtr actor, GameObjectPtr target, int32_t action) override;
    bool StartAction(GameObjectPtr actor, GameObjectPtr target, int32_t action) override;
    void SetActorInteractorTarget(GameObjectPtr actor, int32_t anim, GameObjectPtr target,
                                  int32_t priority, std::string_view node) override;
    void TurnActorTowards(GameObjectPtr actor, float heading, int32_t anim, GameObjectPtr target,
                          int32_t priority) override;
    GameObjectPtr FindObjectAhead(GameObjectPtr actor, std::string_view collisionType, float range,
                                  float width, uint16_t rayCount, bool flag) override;
    GameObjectPtr ResolveGuideObject(GameObjectPtr actor) const override;
    void SetQueryCentre(const GameObject& guide) override;
    void SetQueryRange(int32_t radius) override;
    void DrawObjectConnector(int32_t x, int32_t y, uint32_t objectId) override;
    void OpenShop(uint32_t objectId, uint32_t avatarId) override;

private:
    static constexpr int kMaxRailChainSteps = 1000;

    // Logs once per order that the game cannot carry out.
    void ReportMissing(const char* order) const;

    mutable std::set<std::string> m_reported;
};

/*
 * Takes the place of the game's orders for as long as the object lives, by installing itself in
 * GameOrdersLink. Orders given by the code under test become log lines, while questions are mostly
 * answered from fields that a test sets beforehand. The two sides are joined in one place only:
 * setting the camera's chase mode changes what is answered later. Other orders leave the fields
 * that give answers as they are.
 */
#pragma once
// A recording fake of the game's orders: calls go to the shared park call log,
// answers come from public fields.

#include "objects/GameObject.h"
#include "panels/GameOrdersLink.h"
#include "support/FakeParkServices.h"

#include <set>

class FakeGameOrders : public GameOrdersLink
{
public:
    // The log is held by reference and must outlive the fake. The link holds one pointer, so a
    // second fake would replace this one, and the end of either leaves no orders installed.
    explicit FakeGameOrders(ParkCallLog& log) : m_log(log) { GameOrdersLink::Install(this); }
    ~FakeGameOrders() override { GameOrdersLink::Install(nullptr); }

    // TakeObject and PutDownObject do not touch these two ids; a test that needs a placed or
    // carried object sets them itself.
    uint32_t placedId = 0;
    uint32_t carriedId = 0;
    bool canRemove = true;
    // Objects the build system keeps whatever canRemove says.
    std::set<uint32_t> bound;
    bool disposal = true;
    bool chase = false;
    float cellSize = 2.0f;
    std::set<uint32_t> inReach;
    bool canPerform = true;
    // What FindObjectAhead answers per collision type ("" the actor's own).
    std::map<std::string, GameObjectPtr> ahead;
    // Ranges are kept apart from the log, so a test that compares log lines does not see them.
    std::vector<int32_t> queryRanges;

    uint32_t GetPlacedObjectId() const override { return placedId; }
    uint32_t GetCarriedObjectId() const override { return carriedId; }
    void SelectBuildItemFromObject(GameObjectPtr o) override { m_log.Add("SelectBuildItem", o); }
    void PutDownObject(bool skip) override { m_log.Add("PutDownObject", skip); }
    void TakeObject(uint32_t id) override { m_log.Add("TakeObject", id); }
    bool CanRemoveObject(const GameObject& o) const override
    {
        // With canRemove true and bound holding 3, object 3 is refused and object 4 allowed; with
        // canRemove false both are refused.
        return canRemove && !bound.contains(o.id);
    }
    void SellFocusedObject() override { m_log.Add("SellFocusedObject"); }
    void SellSelectedObjects() override { m_log.Add("SellSelectedObjects"); }
    bool StartRailAt(GameObjectPtr a) override
    {
        m_log.Add("StartRailAt", a);
        // The start succeeds whatever the object, so callers take the path that follows a started
        // rail.
        return true;
    }
    void ContinueRailFrom(GameObjectPtr a) override { m_log.Add("ContinueRailFrom", a); }
    void SetForcedCursor(const NiPoint3& p, bool f) override
    {
        m_log.Add("ForcedCursor", p.x, p.y, p.z, f);
    }
    // A rail is its own end here, so code that asks for the end goes on from the object it passed
    // in.
    GameObjectPtr FindRailChainEnd(GameObjectPtr o) const override { return o; }
    GameObjectPtr FindCatwalkRailEnd(GameObjectPtr o) const override { return o; }
    bool IsFootprintBlocked(const GameObject&) const override { return false; }
    void Deselect(bool flag) override { m_log.Add("Deselect", flag); }
    void SetInteractionMode(int32_t mode) override { m_log.Add("InteractionMode", mode); }
    bool GetCameraChaseMode() const override { return chase; }
    void SetCameraChaseMode(bool on) override
    {
        m_log.Add("ChaseMode", on);
        // Kept so that the next GetCameraChaseMode sees it; an item that switches the chase on and
        // off depends on this.
        chase = on;
    }
    void SetCameraInteractor(std::string_view node, uint32_t id) override
    {
        m_log.Add("CameraInteractor", std::string(node), id);
    }
    void FollowObjectWithCamera(uint32_t id) override { m_log.Add("FollowObjectWithCamera", id); }
    float GetTerrainCellSize() const override { return cellSize; }
    bool IsDisposalAllowed() const override { return disposal; }
    void AcceptSaleOffer(GameObjectPtr a) override { m_log.Add("AcceptSaleOffer", a); }
    bool IsObjectInReach(const GameObject&, const GameObject& o) const override
    {
        // Only the second object's id counts, so reach is the same for whichever actor asks.
        return inReach.contains(o.id);
    }
    bool CanPerformAction(GameObjectPtr, GameObjectPtr, int32_t) override { return canPerform; }
    bool StartAction(GameObjectPtr, GameObjectPtr t, int32_t action) override
    {
        m_log.Add("StartAction", t, action);
        // True even when canPerform is false: the fake does not link the question to the start,
        // and a refusal has to come from the caller.
        return true;
    }
    void SetActorInteractorTarget(GameObjectPtr, int32_t anim, GameObjectPtr t, int32_t,
                                  std::string_view) override
    {
        // Only the animation and the target are logged. A wrong actor or a wrong value in the
        // other arguments would not show in a test.
        m_log.Add("SetActorInteractorTarget", anim, t);
    }
    void TurnActorTowards(GameObjectPtr, float, int32_t anim, GameObjectPtr t, int32_t) override
    {
        m_log.Add("TurnActorTowards", anim, t);
    }
    GameObjectPtr FindObjectAhead(GameObjectPtr, std::string_view type, float, float, uint16_t rays,
                                  bool) override
    {
        // Logged before the lookup, so a search that finds nothing leaves a line too. The order of
        // these lines shows which types were tried and with how many rays.
        m_log.Add("FindObjectAhead", std::string(type), rays);
        const auto found = ahead.find(std::string(type));
        // A type without an entry gives an empty pointer, as if nothing were ahead.
        return found == ahead.end() ? GameObjectPtr() : found->second;
    }
    GameObjectPtr ResolveGuideObject(GameObjectPtr actor) const override { return actor; }
    void SetQueryCentre(const GameObject& guide) override { m_log.Add("QueryCentre", guide.id); }
    void SetQueryRange(int32_t radius) override { queryRanges.push_back(radius); }
    void DrawObjectConnector(int32_t x, int32_t y, uint32_t id) override
    {
        m_log.Add("DrawObjectConnector", x, y, id);
    }
    void OpenShop(uint32_t id, uint32_t avatar) override { m_log.Add("OpenShop", id, avatar); }

private:
    ParkCallLog& m_log;
};

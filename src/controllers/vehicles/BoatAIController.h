#pragma once
// The controller kind "boatai": the park's boats, water-borne actors of a
// dock (their first linked object). A boat leaves the dock, cruises on the
// water around it within the dock's work area, swims at water objects, comes
// home when its energy runs low, refuels there and is scrapped when its decay
// reaches the end. It walks as every actor does, on water through its
// WATERNAVIGATOR flag. Main thread only.

#include "actors/staff/WorkAreaActorController.h"

class BoatAIController : public WorkAreaActorController
{
public:
    // ---- Behaviour -----------------------------------------------------------------
    // Docking, launching, swimming and refuelling; anything else is the actor's.
    void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code) override;
    // The actor's feedback; then a boat that arrived stops (mounted at its
    // interactor when its target animation is a seat) and decides again.
    bool ShowActionFeedback(GameObjectPtr object, NeedCode need) override;
    // What a water object offers; for swimming only water at least as deep as
    // the boat's draught, the offer scaled by the depth.
    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    // A cruise to a point around the home that follows from the AI clock and
    // the home's place, else a swim cell of the boat's list, else a turn.
    bool ChooseIdle(GameObjectPtr object) override;
    // Refuelling at a home that offers energy while the boat's energy is low.
    bool UseInteractorIndoor(GameObjectPtr object, GameObjectPtr interactor) override;

    // A boat on a cell of the water side leaves it for the side's proxy, out
    // of water mode for the move; true when the move was planned.
    static bool LeaveWaterSideCell(GameObjectPtr boat);

protected:
    // A boat that is steered leaves a water-side cell.
    void UpdateDefaultStep(const GameObjectPtr& boat) override;
    void UpdateStartStep(const GameObjectPtr& boat) override;
    // Cruising around the home.
    void UpdateDecideStep(const GameObjectPtr& boat) override;
    // At the home.
    void UpdateInteractorStep(const GameObjectPtr& boat) override;
    void UpdateMovingStep(const GameObjectPtr& boat) override;

private:
    // Plans the way into the home; true when a path was found.
    static bool HeadHome(const GameObjectPtr& boat);
    // The next swim cell of the boat's list that serves and lies in its work area.
    bool SwimAtListedCell(const GameObjectPtr& boat);
    // The cruise heading and distance for this update of the controller.
    void GetCruise(const GameObjectPtr& boat, const cPosition& anchor, float& heading,
                   float& distance);
};

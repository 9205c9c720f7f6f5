#pragma once
// How a visitor takes a place on what it reached (a vehicle seat, a free
// mountable part, a ride it operates, a shop counter, an indoor interaction
// point) and, once seated or mounted, whether it stays, consumes what it
// carries, moves up in its row or gets off.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class VisitorAIController;

// The next free seat of the node counts: the highest index whose count is 0
// or less while the node before it (if any) is occupied; -1 when none.
int32_t FindNextFreeSeat(const STDvector<int32_t>& counts);

bool JoinVehicleSeat(VisitorAIController& controller, const GameObjectPtr& visitor,
                     const GameObjectPtr& vehicle, bool needRating);
bool UseReachedInteractor(VisitorAIController& controller, const GameObjectPtr& visitor,
                          const GameObjectPtr& interactor);
bool EnterRide(const GameObjectPtr& visitor, const GameObjectPtr& ride);
bool StayOnInteractor(VisitorAIController& controller, const GameObjectPtr& visitor,
                      const GameObjectPtr& interactor, bool& stays);
bool StayInSeatRow(VisitorAIController& controller, const GameObjectPtr& visitor,
                   const GameObjectPtr& interactor, bool& stays);
bool BoardLinkedVehicle(VisitorAIController& controller, const GameObjectPtr& visitor,
                        const GameObjectPtr& target);
// waitingPlace is the building or jamb where the visitor waits, seat what it
// stands or sits at there.
bool BoardVehicle(VisitorAIController& controller, const GameObjectPtr& visitor,
                  const GameObjectPtr& vehicle, const GameObjectPtr& waitingPlace,
                  const GameObjectPtr& seat);

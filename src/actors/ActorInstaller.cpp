/*
 * Publishes the actors' helpers through the pointers in PARKSERVICES().
 */
#include "actors/ActorInstaller.h"

#include "actors/ParkWater.h"
#include "actors/actor/ParkActorActions.h"
#include "actors/messages/ParkObjectSync.h"
#include "actors/messages/StateChangeBroadcast.h"
#include "actors/visitor/VisitorItems.h"
#include "park/ParkServices.h"

void ActorInstaller::Install()
{
    // Function-local statics are built on the first call and live until the program ends, so the
    // raw pointers stored below stay valid; a second Install stores the same addresses.
    static ParkActorActions actors;
    static ParkObjectSync objectSync;
    static ParkWater water;
    static StateChangeBroadcast stateChanges;
    static VisitorItems visitorItems;
    ParkServices& park = PARKSERVICES();
    park.visitorItems = &visitorItems;
    park.actors = &actors;
    park.targetStateListener = &stateChanges;
    park.objectSync = &objectSync;
    park.water = &water;
}

#pragma once
// The game's layer over the base layer's game objects: the variable schema
// that every new object receives by its kind, installed into the object model
// as its variable hook.

#include "objects/GameObject.h"

#include <cstdint>

class NeedTableView;

class AppGameObject
{
public:
    // What the schema reads from other services.
    struct Services
    {
        // The need codes; without them no object gets need variables.
        const NeedTableView* needs = nullptr;
        // The game date's AI ticks per day, for the lactation test.
        int64_t ticksPerDay = 500;
        // Points TEXTUREINDEX at DEFAULTTEXTURE's entry in TEXTURELIST; the
        // graphics system may install its own.
        void (*updateTextureIndex)(GameObject& object) = &AppGameObject::UpdateTextureIndex;
    };

    // Installs the schema as the object model's variable hook, then the lifecycle hooks.
    static void Initialize();
    static void SetServices(const Services& services);
    static const Services& GetServices();

    // Applies the schema to the object. False for a null object, and when an
    // add was refused because the object already had the variable; every other
    // add is made all the same.
    static bool AddApplicationVariables(GameObject* object);

    // When the object has DEFAULTTEXTURE and a TEXTURELIST entry equal to it,
    // TEXTUREINDEX becomes that entry's position; otherwise nothing changes.
    static void UpdateTextureIndex(GameObject& object);

    // Removal
    // Takes the object away with everything that hangs off it; false when no
    // object has the id, or when the object's removal is already under way
    // further up the call. A sold object books saleValue when it is not 0, and
    // otherwise its own sell value, or its full price with swapValues set (the
    // undo of a placement refunds what the placement cost).
    static bool RemoveObject(uint32_t id, bool sold, int32_t saleValue, bool recordUndo,
                             bool swapValues = false);
    static void OnObjectRemoved(uint32_t id);
    // Frees the place that the actor held at its interactor.
    static void ReleaseInteraction(GameObjectPtr actor);
    // Strips the object of what binds it to its current location.
    static void ClearLocationState(GameObjectPtr object);

    // Activation and state queries
    // Installs the object manager's removal callback, the graphics system's
    // activation hook and the hierarchy listeners of the object subordinator;
    // a second call adds nothing.
    static void InstallLifecycleHooks();
    static void ActivateObject(GameObjectPtr object, bool recursive);
    static void ActivateObjectById(uint32_t id, bool recursive);
    static void DeactivateObject(GameObjectPtr object, bool recursive);
    static void DeactivateObjectById(uint32_t id, bool recursive);
    static void RegisterWithSystems(GameObjectPtr object);
    static void UnregisterFromSystems(GameObjectPtr object);
    static void PrepareGraphic(GameObjectPtr object);
    static void StartObject(GameObjectPtr object);
    static void StopObject(GameObjectPtr object);
    static bool IsObjectActive(GameObjectPtr object);
    static bool IsObjectActiveById(uint32_t id);
    // Whether the object's target state (AISTATETARGET) is the leaving state 18.
    static bool HasTargetState18(GameObjectPtr object);
    // Whether the object has an AISTATE variable whose value is 18.
    static bool IsInAIState18(GameObjectPtr object);
    static bool IsClosed(GameObjectPtr object);
    // The text of the object's record in its folder's text section, whichever
    // section was selected last; empty when there is none.
    static WString RecordText(const GameObject& object);
    static void AssignObjectName(GameObjectPtr object, bool numbered);
    static bool SendHierarchyChanges(uint32_t id);
    static bool OnHierarchyChanged(uint32_t parentId, uint32_t childId);

    // Queries and open state
    // Distances in the ground plane; -1 for a null handle.
    static float PlanarDistance(GameObjectPtr a, GameObjectPtr b);
    static float PlanarDistanceToPoint(GameObjectPtr object, const NiPoint3& point);
    static GameObjectPtr FindEquippedItem(GameObjectPtr owner, const String& slot,
                                          bool searchInventory);
    static GameObjectPtr GetSeatedAvatar(GameObjectPtr object);
    static void CopyAnimationMoves(GameObjectPtr source, GameObjectPtr target);
    static void CopyAnimationTimes(GameObjectPtr source, GameObjectPtr target);
    static bool IsGraphicAttachment(GameObjectPtr object);
    static void SetOpen(GameObjectPtr object, bool open);
    static int32_t CountObjectsOfKind(const String& kind, HashKey flagKey);
    static int32_t CountInteractors(GameObjectPtr object);

    // Graphic variants
    // Applies the object's MORPHSTATE; a changed graphic is registered with the graphic
    // system again when it is drawn.
    static void ApplyMorphState(const GameObjectPtr& object);
    // An object with RANDOMMORPHSTATE gets a MORPHSTATE drawn from its GRAPHICARRAY, applied.
    static void ApplyRandomMorphState(const GameObjectPtr& object);

    // Creation
    // Rotation exactly -1 asks for the record's default direction.
    static constexpr float kDefaultRotation = -1.0f;
    // Makes a park object from its data record and applies the creation rules;
    // null when the object was refused. id and childId 0 ask for the next ids.
    static GameObjectPtr CreateObject(const WString& record, const WString& folder,
                                      const NiPoint3& position, float rotation, bool activate,
                                      int64_t lifeCount, uint32_t id, uint32_t childId);
    static void CreateDefaultAttachments(GameObjectPtr object, bool activate);
    static void CreateDefaultInventory(GameObjectPtr object);
    // Creates a registered item, puts it into the owner's inventory and equips
    // it; the item's id, 0 when none was created.
    static uint32_t CreateInventoryItem(GameObjectPtr owner, const String& itemPath, bool remember,
                                        bool activate);

    // Doors and entrances
    // Gives every entrance side of a building a door of its own.
    static void CreateEntranceDoor(GameObjectPtr owner);
    static void UpdateEntranceHeight(GameObjectPtr owner);
    static void RemoveLinkedDoors(GameObjectPtr owner);
    // Whether second stands in front of first, by first's heading.
    static bool IsInFrontOf(GameObjectPtr first, GameObjectPtr second);

    // Portals and related objects
    // Places an arriving actor at the portal back to where it came from, at an
    // entrance, or else in the middle of the park, binds it to that object and
    // sets its AI target state; the chosen portal or entrance, or null (also
    // for an object that is no ACTOR, which stays as it is).
    static GameObjectPtr SelectPortal(GameObjectPtr actor, bool usePortals, bool useEntrances,
                                      const WString& entranceName);
    // The object that stands for the object: the actor it is seated on, the
    // avatar's companion while a guided way leads, or else the object itself.
    static GameObjectPtr ResolveGuideObject(GameObjectPtr object);

private:
    static bool AddApplicationVariablesHook(GameObject& object);
};

/*
 * Gives the game one static front for its park objects: creation, removal and activation calls are
 * passed on to a single creator, remover and activator, each built on first use. Texture index,
 * morph state and record text are worked out here directly. Initialize ties the variable schema
 * and the lifecycle hooks into the object model, so it belongs before the creation of objects that
 * rely on them. The services set through SetServices are shared state that the schema reads each
 * time it is applied.
 */
#include "parkdata/AppGameObject.h"

#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"
#include "parkdata/ParkObjectActivator.h"
#include "parkdata/ParkObjectCreator.h"
#include "parkdata/ParkObjectRemover.h"
#include "parkdata/VariableSchema.h"

#include <algorithm>
#include <utility>

namespace {
AppGameObject::Services& CurrentServices()
{
    // Constructed on the first call, so a caller that comes before SetServices still gets the
    // struct's defaults: no need codes, 500 ticks per day and the texture function of this class.
    static AppGameObject::Services services;
    return services;
}

// The one creator, remover and activator of park objects.
ParkObjectCreator& Creator()
{
    static ParkObjectCreator creator;
    return creator;
}

ParkObjectRemover& Remover()
{
    static ParkObjectRemover remover;
    return remover;
}

ParkObjectActivator& Activator()
{
    static ParkObjectActivator activator;
    return activator;
}
} // namespace

void AppGameObject::Initialize()
{
    GameObject::SetVariableHook(&AppGameObject::AddApplicationVariablesHook);
    InstallLifecycleHooks();
}

void AppGameObject::SetServices(const Services& services)
{
    // Replaces the whole set, so a field the caller left at its default overwrites an earlier
    // value. The needs pointer is copied as a plain pointer and owns nothing: its table must
    // outlive its use here.
    CurrentServices() = services;
}

const AppGameObject::Services& AppGameObject::GetServices()
{
    // Refers to the live set, not a snapshot: a later SetServices shows through a reference that
    // was kept.
    return CurrentServices();
}

bool AppGameObject::AddApplicationVariables(GameObject* object)
{
    if (!object)
    {
        return false;
    }
    // The schema is built anew for each object from the services of that moment; changing them
    // later does not revisit objects already handled.
    return VariableSchema(*object, CurrentServices()).Apply();
}

bool AppGameObject::AddApplicationVariablesHook(GameObject& object)
{
    return AddApplicationVariables(&object);
}

void AppGameObject::UpdateTextureIndex(GameObject& object)
{
    // All three variables must exist with exactly these types before the typed reads below; an
    // object lacking one keeps its index.
    if (!object.HasVariable<String>(DEFAULTTEXTURE) ||
        !object.HasVariable<STDvector<String>>(TEXTURELIST) ||
        !object.HasVariable<int32_t>(TEXTUREINDEX))
    {
        return;
    }
    const String& texture = object.GetVariable<String>(DEFAULTTEXTURE);
    const STDvector<String>& textures = object.GetVariable<STDvector<String>>(TEXTURELIST);
    // The first equal entry wins when the list has duplicates. With the list {a, b, c} and the
    // default b, the index becomes 1; with a default of d, the old index stays.
    const auto found = std::find(textures.begin(), textures.end(), texture);
    if (found != textures.end())
    {
        object.GetVariable<int32_t>(TEXTUREINDEX) = static_cast<int32_t>(found - textures.begin());
    }
}

void AppGameObject::ApplyMorphState(const GameObjectPtr& object)
{
    GraphicSystem* graphics = PARKSERVICES().graphics;
    // The object's own ApplyMorphState comes first in the condition, so it runs even without a
    // graphics system. Only a change to an object already registered there leads to the
    // re-registration.
    if (object->ApplyMorphState() && graphics && graphics->HasObject(*object))
    {
        // Taken out before it is added again, so that the system registers the object with its
        // changed graphic.
        graphics->RemoveObject(object->id);
        graphics->AddObject(object);
    }
}

void AppGameObject::ApplyRandomMorphState(const GameObjectPtr& object)
{
    const auto* states = object->FindVariableQuiet<STDvector<String>>(GRAPHICARRAY);
    auto* morphState = object->FindVariableQuiet<String>(MORPHSTATE);
    // An empty array has no state to choose.
    if (!object->GetFlag(RANDOMMORPHSTATE) || !states || !morphState || states->empty())
    {
        return;
    }
    const auto count = static_cast<uint32_t>(states->size());
    uint32_t chosen = MTRAND().NextUpTo(count);
    // A draw equal to the count would index one past the end, so it wraps to the first state. With
    // 3 states, draws 0, 1 and 2 pick their own entry and 3 picks entry 0.
    if (chosen == count)
    {
        chosen = 0;
    }
    *morphState = (*states)[chosen];
    ApplyMorphState(object);
}

GameObjectPtr AppGameObject::CreateObject(const WString& record, const WString& folder,
                                          const NiPoint3& position, float rotation, bool activate,
                                          int64_t lifeCount, uint32_t id, uint32_t childId)
{
    return Creator().CreateObject(record, folder, position, rotation, activate, lifeCount, id,
                                  childId);
}

void AppGameObject::CreateDefaultAttachments(GameObjectPtr object, bool activate)
{
    // The handle arrives by value and is moved on, so forwarding costs no further copy; the
    // parameter must not be used after this line. The other forwarding methods that take a handle
    // by value do the same.
    Creator().CreateDefaultAttachments(std::move(object), activate);
}

void AppGameObject::CreateDefaultInventory(GameObjectPtr object)
{
    Creator().CreateDefaultInventory(std::move(object));
}

uint32_t AppGameObject::CreateInventoryItem(GameObjectPtr owner, const String& itemPath,
                                            bool remember, bool activate)
{
    return Creator().CreateInventoryItem(std::move(owner), itemPath, remember, activate);
}

bool AppGameObject::RemoveObject(uint32_t id, bool sold, int32_t saleValue, bool recordUndo,
                                 bool swapValues)
{
    return Remover().RemoveObject(id, sold, saleValue, recordUndo, swapValues);
}

void AppGameObject::OnObjectRemoved(uint32_t id)
{
    Remover().OnObjectRemoved(id);
}

void AppGameObject::ReleaseInteraction(GameObjectPtr actor)
{
    Remover().ReleaseInteraction(std::move(actor));
}

void AppGameObject::ClearLocationState(GameObjectPtr object)
{
    Remover().ClearLocationState(std::move(object));
}

void AppGameObject::InstallLifecycleHooks()
{
    Activator().InstallLifecycleHooks();
}

void AppGameObject::ActivateObject(GameObjectPtr object, bool recursive)
{
    Activator().ActivateObject(std::move(object), recursive);
}

void AppGameObject::ActivateObjectById(uint32_t id, bool recursive)
{
    Activator().ActivateObjectById(id, recursive);
}

void AppGameObject::DeactivateObject(GameObjectPtr object, bool recursive)
{
    Activator().DeactivateObject(std::move(object), recursive);
}

void AppGameObject::DeactivateObjectById(uint32_t id, bool recursive)
{
    Activator().DeactivateObjectById(id, recursive);
}

void AppGameObject::RegisterWithSystems(GameObjectPtr object)
{
    Activator().RegisterWithSystems(std::move(object));
}

void AppGameObject::UnregisterFromSystems(GameObjectPtr object)
{
    Activator().UnregisterFromSystems(std::move(object));
}

void AppGameObject::PrepareGraphic(GameObjectPtr object)
{
    Activator().PrepareGraphic(std::move(object));
}

void AppGameObject::StartObject(GameObjectPtr object)
{
    Activator().StartObject(std::move(object));
}

void AppGameObject::StopObject(GameObjectPtr object)
{
    Activator().StopObject(std::move(object));
}

bool AppGameObject::IsObjectActive(GameObjectPtr object)
{
    return Activator().IsObjectActive(std::move(object));
}

bool AppGameObject::IsObjectActiveById(uint32_t id)
{
    return Activator().IsObjectActiveById(id);
}

bool AppGameObject::HasTargetState18(GameObjectPtr object)
{
    return Activator().HasTargetState18(std::move(object));
}

bool AppGameObject::IsClosed(GameObjectPtr object)
{
    return Activator().IsClosed(std::move(object));
}

WString AppGameObject::RecordText(const GameObject& object)
{
    LanguageImpl& language = LANGUAGE();
    // FindEntry has to run before GetEntryText, because it selects the folder's section in which
    // the record is then looked up. The conditional guarantees that order, and an unknown folder
    // gives an empty text instead of a lookup in whichever section was selected before.
    return language.FindEntry(object.folderName) ? language.GetEntryText(object.recordName)
                                                 : WString();
}

void AppGameObject::AssignObjectName(GameObjectPtr object, bool numbered)
{
    Activator().AssignObjectName(std::move(object), numbered);
}

bool AppGameObject::SendHierarchyChanges(uint32_t id)
{
    return Activator().SendHierarchyChanges(id);
}

bool AppGameObject::OnHierarchyChanged(uint32_t parentId, uint32_t childId)
{
    return Activator().OnHierarchyChanged(parentId, childId);
}

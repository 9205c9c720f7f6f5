/*
 * Searches a scene tree for its first particle system, and strips a system of its emitters along
 * with the controllers bound to them by name. Emitters and controllers are both collected before
 * removal, because removing during the walk would disturb the index or the chain being followed.
 */
#include "environment/ParticleSceneHelpers.h"

#include "engine/main/object/NiClassRecord.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

#include <string>
#include <vector>

NiParticleSystem* FindParticleSystem(NiAVObject* tree)
{
    if (auto* system = NiDynamicCast<NiParticleSystem>(tree))
    {
        return system;
    }
    auto* node = NiDynamicCast<NiNode>(tree);
    if (!node)
    {
        return nullptr;
    }
    for (uint32_t i = 0; i < node->GetChildCount(); ++i)
    {
        if (NiParticleSystem* system = FindParticleSystem(node->GetAt(i)))
        {
            return system;
        }
    }
    return nullptr;
}

void RemoveParticleEmitters(NiParticleSystem& system)
{
    // The counted references keep each emitter alive until its own removal is done.
    std::vector<NiPSysModifierPtr> emitters;
    for (uint32_t i = 0; i < system.GetModifierCount(); ++i)
    {
        NiPSysModifier* modifier = system.GetModifierAt(i);
        if (NiDynamicCast<NiPSysEmitter>(modifier))
        {
            emitters.push_back(modifier);
        }
    }
    for (const NiPSysModifierPtr& emitter : emitters)
    {
        // A null name becomes an empty string, since std::string cannot be built from null.
        const std::string name = emitter->GetName() ? emitter->GetName() : "";
        std::vector<NiRefPtr<NiTimeController>> drivers;
        for (NiTimeController* controller = system.GetControllers(); controller;
             controller = controller->GetNext())
        {
            auto* driver = NiDynamicCast<NiPSysModifierCtlr>(controller);
            // Controllers that drive other modifiers, or that carry no modifier name, stay on the
            // system.
            if (driver && driver->GetModifierName() && name == driver->GetModifierName())
            {
                drivers.push_back(controller);
            }
        }
        for (const NiRefPtr<NiTimeController>& driver : drivers)
        {
            system.RemoveController(driver);
        }
        system.RemoveModifier(emitter);
    }
}

/*
 * Clones a particle scene, swaps the emitters of the first particle system in it for the caller's
 * emitter, then runs and draws that copy. Load first releases what was held, so it can be called
 * again, and a failed Load leaves the object empty. Update and Draw do nothing while it is empty.
 */
#include "environment/ParticleEffectScene.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/emitters/NiPSysEmitter.h"
#include "environment/ParticleSceneHelpers.h"

bool ParticleEffectScene::Load(std::u16string_view folder, std::u16string_view name,
                               const NiPoint3& position, NiPSysEmitter* emitter)
{
    Release();
    NiNode* source = resources.LoadScene(folder, name);
    if (!source)
    {
        return false;
    }
    NiCloneContext context;
    // Exact names matter because RemoveParticleEmitters pairs controllers with emitters by name.
    context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
    scene = NiDynamicCast<NiNode>(source->Clone(context));
    particleSystem = scene ? FindParticleSystem(scene) : nullptr;
    if (!particleSystem)
    {
        Release();
        return false;
    }
    scene->SetTranslate(position);
    particleSystem->SetWorldSpace(true);
    // Has to come before AddModifier, as it would take out the new emitter too.
    RemoveParticleEmitters(*particleSystem);
    particleSystem->AddModifier(emitter);
    particleSystem->SetResetSystem(true);
    scene->Update(0.0f, true);
    particleSystem->UpdateParticles(0.0f);
    return true;
}

void ParticleEffectScene::Update(float time)
{
    if (scene)
    {
        scene->Update(time, true);
    }
}

bool ParticleEffectScene::HasParticles() const
{
    const NiPSysData* data = particleSystem ? particleSystem->GetPSysData() : nullptr;
    return data && data->GetActiveVertexCount() > 0;
}

bool ParticleEffectScene::Draw(NiCamera& camera)
{
    if (!scene || !HasParticles())
    {
        return false;
    }
    scene->Cull(camera);
    return true;
}

void ParticleEffectScene::Release()
{
    particleSystem = nullptr;
    scene = nullptr;
    resources.ReleaseAll();
}

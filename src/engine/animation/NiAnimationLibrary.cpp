#include "engine/animation/NiAnimationLibrary.h"

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKeyframeManager.h"
#include "engine/animation/NiOldControllerConversion.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/controllers/NiLookAtController.h"
#include "engine/animation/controllers/NiPathController.h"
#include "engine/animation/controllers/NiRollController.h"
#include "engine/animation/controllers/extradata/NiColorExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatsExtraDataController.h"
#include "engine/animation/controllers/properties/NiAlphaController.h"
#include "engine/animation/controllers/properties/NiFlipController.h"
#include "engine/animation/controllers/properties/NiLightColorController.h"
#include "engine/animation/controllers/properties/NiMaterialColorController.h"
#include "engine/animation/controllers/properties/NiTextureTransformController.h"
#include "engine/animation/controllers/properties/NiUVController.h"
#include "engine/animation/controllers/properties/NiVisController.h"

#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/blend/NiBlendColorInterpolator.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/blend/NiBlendPoint3Interpolator.h"
#include "engine/animation/blend/NiBlendQuaternionInterpolator.h"
#include "engine/animation/blend/NiBlendTransformInterpolator.h"
#include "engine/animation/bspline/NiBSplineBasisData.h"
#include "engine/animation/bspline/NiBSplineColorInterpolator.h"
#include "engine/animation/bspline/NiBSplineCompColorInterpolator.h"
#include "engine/animation/bspline/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/bspline/NiBSplineCompPoint3Interpolator.h"
#include "engine/animation/bspline/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/bspline/NiBSplineData.h"
#include "engine/animation/bspline/NiBSplineFloatInterpolator.h"
#include "engine/animation/bspline/NiBSplinePoint3Interpolator.h"
#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/data/NiColorData.h"
#include "engine/animation/data/NiFloatData.h"
#include "engine/animation/data/NiMorphData.h"
#include "engine/animation/data/NiPosData.h"
#include "engine/animation/data/NiRotData.h"
#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/data/NiUVData.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"
#include "engine/animation/interp/NiColorInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/animation/interp/NiQuaternionInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/text/NiStringPalette.h"
#include "engine/animation/text/NiTextKeyExtraData.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <iterator>

namespace {
bool g_bAnimationStarted = false;
bool g_bAnimationRegistered = false;

struct AnimationClassLoader
{
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// In registration order; three older names load as today's classes.
const AnimationClassLoader AnimationClassLoaders[] = {
    {"NiAlphaController", &NiAlphaController::CreateObject},
    {"NiBlendAccumTransformInterpolator", &NiBlendAccumTransformInterpolator::CreateObject},
    {"NiBlendBoolInterpolator", &NiBlendBoolInterpolator::CreateObject},
    {"NiBlendColorInterpolator", &NiBlendColorInterpolator::CreateObject},
    {"NiBlendFloatInterpolator", &NiBlendFloatInterpolator::CreateObject},
    {"NiBlendPoint3Interpolator", &NiBlendPoint3Interpolator::CreateObject},
    {"NiBlendQuaternionInterpolator", &NiBlendQuaternionInterpolator::CreateObject},
    {"NiBlendTransformInterpolator", &NiBlendTransformInterpolator::CreateObject},
    {"NiBoneLODController", &NiBoneLODController::CreateObject},
    {"NiBoolData", &NiBoolData::CreateObject},
    {"NiBoolInterpolator", &NiBoolInterpolator::CreateObject},
    {"NiBoolTimelineInterpolator", &NiBoolTimelineInterpolator::CreateObject},
    {"NiBSplineBasisData", &NiBSplineBasisData::CreateObject},
    {"NiBSplineData", &NiBSplineData::CreateObject},
    {"NiBSplineColorInterpolator", &NiBSplineColorInterpolator::CreateObject},
    {"NiBSplineCompColorInterpolator", &NiBSplineCompColorInterpolator::CreateObject},
    {"NiBSplineCompFloatInterpolator", &NiBSplineCompFloatInterpolator::CreateObject},
    {"NiBSplineCompPoint3Interpolator", &NiBSplineCompPoint3Interpolator::CreateObject},
    {"NiBSplineCompTransformInterpolator", &NiBSplineCompTransformInterpolator::CreateObject},
    {"NiBSplineFloatInterpolator", &NiBSplineFloatInterpolator::CreateObject},
    {"NiBSplinePoint3Interpolator", &NiBSplinePoint3Interpolator::CreateObject},
    {"NiBSplineTransformInterpolator", &NiBSplineTransformInterpolator::CreateObject},
    {"NiColorData", &NiColorData::CreateObject},
    {"NiColorExtraDataController", &NiColorExtraDataController::CreateObject},
    {"NiColorInterpolator", &NiColorInterpolator::CreateObject},
    {"NiControllerManager", &NiControllerManager::CreateObject},
    {"NiControllerSequence", &NiControllerSequence::CreateObject},
    {"NiFlipController", &NiFlipController::CreateObject},
    {"NiFloatData", &NiFloatData::CreateObject},
    {"NiFloatExtraDataController", &NiFloatExtraDataController::CreateObject},
    {"NiFloatInterpolator", &NiFloatInterpolator::CreateObject},
    {"NiFloatsExtraDataController", &NiFloatsExtraDataController::CreateObject},
    {"NiGeomMorpherController", &NiGeomMorpherController::CreateObject},
    {"NiKeyframeController", &NiTransformController::CreateObject},
    {"NiKeyframeData", &NiTransformData::CreateObject},
    {"NiKeyframeManager", &NiKeyframeManager::CreateObject},
    {"NiLightColorController", &NiLightColorController::CreateObject},
    {"NiLookAtController", &NiLookAtController::CreateObject},
    {"NiLookAtInterpolator", &NiLookAtInterpolator::CreateObject},
    {"NiMaterialColorController", &NiMaterialColorController::CreateObject},
    {"NiMorphData", &NiMorphData::CreateObject},
    {"NiMultiTargetTransformController", &NiMultiTargetTransformController::CreateObject},
    {"NiPathController", &NiPathController::CreateObject},
    {"NiPathInterpolator", &NiPathInterpolator::CreateObject},
    {"NiPoint3Interpolator", &NiPoint3Interpolator::CreateObject},
    {"NiPosData", &NiPosData::CreateObject},
    {"NiQuaternionInterpolator", &NiQuaternionInterpolator::CreateObject},
    {"NiRollController", &NiRollController::CreateObject},
    {"NiRotData", &NiRotData::CreateObject},
    {"NiSequence", &NiSequence::CreateObject},
    {"NiSequenceStreamHelper", &NiSequenceStreamHelper::CreateObject},
    {"NiStringPalette", &NiStringPalette::CreateObject},
    {"NiTextKeyExtraData", &NiTextKeyExtraData::CreateObject},
    {"NiTextureTransformController", &NiTextureTransformController::CreateObject},
    {"NiTransformController", &NiTransformController::CreateObject},
    {"NiTransformData", &NiTransformData::CreateObject},
    {"NiTransformInterpolator", &NiTransformInterpolator::CreateObject},
    {"NiUVController", &NiUVController::CreateObject},
    {"NiUVData", &NiUVData::CreateObject},
    {"NiVisController", &NiVisController::CreateObject},
    {"NiVisData", &NiBoolData::CreateObject},
};
} // namespace

void NiAnimationLibrary::Register()
{
    if (!g_bAnimationRegistered)
    {
        g_bAnimationRegistered = NiStaticDataRegistry::AddLibrary(&Startup, &Shutdown);
    }
}

void NiAnimationLibrary::Startup()
{
    if (g_bAnimationStarted)
    {
        return;
    }
    g_bAnimationStarted = true;
    for (const AnimationClassLoader& loader : AnimationClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }
    NiSceneStream::RegisterPostLoadCallback(&NiOldControllerConversion::ConvertOldControllers);
}

void NiAnimationLibrary::Shutdown()
{
    if (!g_bAnimationStarted)
    {
        return;
    }
    g_bAnimationStarted = false;
    for (const AnimationClassLoader& loader : AnimationClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
    NiSceneStream::UnregisterPostLoadCallback(&NiOldControllerConversion::ConvertOldControllers);
}

bool NiAnimationLibrary::IsStarted()
{
    return g_bAnimationStarted;
}

uint32_t NiAnimationLibrary::GetClassLoaderCount()
{
    return static_cast<uint32_t>(std::size(AnimationClassLoaders));
}

const char* NiAnimationLibrary::GetClassLoaderName(uint32_t index)
{
    return index < GetClassLoaderCount() ? AnimationClassLoaders[index].m_pcName : nullptr;
}

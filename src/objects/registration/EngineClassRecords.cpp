// The table of the program's engine class records. Classes the engine builds
// already answer with their own record; the records of the classes still to
// come (animation, renderer, input, shader libraries and the game's
// cursor) are kept here until their classes exist and bring their own.

#include "objects/registration/EngineClassRecords.h"

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKeyframeManager.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/blend/NiBlendColorInterpolator.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/blend/NiBlendInterpolator.h"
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
#include "engine/animation/bspline/NiBSplineInterpolator.h"
#include "engine/animation/bspline/NiBSplinePoint3Interpolator.h"
#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"
#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/animation/controllers/NiBoolInterpController.h"
#include "engine/animation/controllers/NiFloatController.h"
#include "engine/animation/controllers/NiFloatInterpController.h"
#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/controllers/NiInterpController.h"
#include "engine/animation/controllers/NiLookAtController.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiPathController.h"
#include "engine/animation/controllers/NiPoint3InterpController.h"
#include "engine/animation/controllers/NiRollController.h"
#include "engine/animation/controllers/NiSingleInterpController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/controllers/extradata/NiColorExtraDataController.h"
#include "engine/animation/controllers/extradata/NiExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatsExtraDataController.h"
#include "engine/animation/controllers/properties/NiAlphaController.h"
#include "engine/animation/controllers/properties/NiFlipController.h"
#include "engine/animation/controllers/properties/NiLightColorController.h"
#include "engine/animation/controllers/properties/NiMaterialColorController.h"
#include "engine/animation/controllers/properties/NiTextureTransformController.h"
#include "engine/animation/controllers/properties/NiUVController.h"
#include "engine/animation/controllers/properties/NiVisController.h"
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
#include "engine/animation/interp/NiInterpolator.h"
#include "engine/animation/interp/NiKeyBasedInterpolator.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/animation/interp/NiQuaternionInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/text/NiStringPalette.h"
#include "engine/animation/text/NiTextKeyExtraData.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/input/NiCursor.h"
#include "engine/input/NiDI8InputSystem.h"
#include "engine/input/NiInputDI8GamePad.h"
#include "engine/input/NiInputDI8Keyboard.h"
#include "engine/input/NiInputDI8Mouse.h"
#include "engine/main/extradata/NiBinaryExtraData.h"
#include "engine/main/extradata/NiBooleanExtraData.h"
#include "engine/main/extradata/NiColorExtraData.h"
#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/extradata/NiStringsExtraData.h"
#include "engine/main/extradata/NiSwitchStringExtraData.h"
#include "engine/main/extradata/NiVectorExtraData.h"
#include "engine/main/extradata/NiVertWeightsExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/particles/NiParticleMeshes.h"
#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/image/NiBltSource.h"
#include "engine/main/image/NiPalette.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiDitherProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiProperty.h"
#include "engine/main/properties/NiRendererSpecificProperty.h"
#include "engine/main/properties/NiShadeProperty.h"
#include "engine/main/properties/NiSpecularProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/render/NiAccumulator.h"
#include "engine/main/render/NiAlphaAccumulator.h"
#include "engine/main/render/NiBackToFrontAccumulator.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiShader.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/scene/NiBSPNode.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCollisionObject.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/scene/NiSortAdjustNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiDynamicEffect.h"
#include "engine/main/scene/lights/NiLight.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/main/scene/lod/NiLODData.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/scene/lod/NiScreenLODData.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/colliders/NiPSysCollider.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/colliders/NiPSysPlanarCollider.h"
#include "engine/particle/colliders/NiPSysSphericalCollider.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterCtlrData.h"
#include "engine/particle/controllers/NiPSysEmitterDeclinationCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterInitialRadiusCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterLifeSpanCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterPlanarAngleCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterSpeedCtlr.h"
#include "engine/particle/controllers/NiPSysGravityStrengthCtlr.h"
#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"
#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"
#include "engine/particle/controllers/NiPSysModifierFloatCtlr.h"
#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/emitters/NiPSysCylinderEmitter.h"
#include "engine/particle/emitters/NiPSysEmitter.h"
#include "engine/particle/emitters/NiPSysMeshEmitter.h"
#include "engine/particle/emitters/NiPSysSphereEmitter.h"
#include "engine/particle/emitters/NiPSysVolumeEmitter.h"
#include "engine/particle/fields/NiPSysAirFieldAirFrictionCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldInheritVelocityCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"
#include "engine/particle/fields/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particle/fields/NiPSysDragFieldModifier.h"
#include "engine/particle/fields/NiPSysFieldAttenuationCtlr.h"
#include "engine/particle/fields/NiPSysFieldMagnitudeCtlr.h"
#include "engine/particle/fields/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"
#include "engine/particle/fields/NiPSysRadialFieldModifier.h"
#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"
#include "engine/particle/fields/NiPSysVortexFieldModifier.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBombModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysColorModifier.h"
#include "engine/particle/modifiers/NiPSysDragModifier.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"
#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"
#include "engine/particle/modifiers/NiPSysRotationModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"
#include "engine/renderer/NiD3DController.h"
#include "engine/renderer/NiD3DDefaultShader.h"
#include "engine/renderer/NiD3DShader.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/NiD3DTimeSyncController.h"
#include "engine/renderer/NiSCMExtraData.h"
#include "engine/shaders/NiBinaryShader.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"

#include <algorithm>
#include <array>

namespace {
// The records are constant-initialised: they hold only the addresses of their
// names and of their bases' storage, so they are complete before any start-up
// code runs, whatever the order of definition. The declarations only let a
// record name a base defined below it.
extern const NiClassRecord kNiDX9Renderer;
// With extern this line only declares the record, and its definition follows a few lines down.
// Without extern it would itself be a definition, and the one below would then be a second
// definition of the same object. The keyword constinit is left to the definition, since that is
// where the initialiser it checks stands. Both lines are inside the unnamed namespace, so they
// mean the same object and the name stays private to this file.
extern const NiClassRecord kNiDX9Direct3DTexture;
// This declaration has to keep the same type and constness as the definition below and stay in the
// same unnamed namespace, or the two would no longer name one object. A further record that is to
// serve as a base before its own definition needs such a line too, because only the base's address
// is taken and a declaration is enough for that.
extern const NiClassRecord kCursor;

// The first argument is the text that Find compares with, so changing its spelling changes the
// name under which the record is found. The second links the record to its base by address:
// nothing is read from NiRenderer's record here, which is why it may be defined in another source
// file and still serve in a constant initialiser. With constinit the build stops if the
// initialiser ever needs code at run time, for instance after a change to the constructor of
// NiClassRecord. Other files reach this object through GetAll or Find, as its own name is not
// visible to them.
constinit const NiClassRecord kNiDX9Renderer("NiDX9Renderer", &NiRenderer::ms_kClassRecord);
// This record follows the same pattern with NiTexture's record as its base. Defining a record does
// not register it: GetAll and Find see it only because its address also stands in the table below,
// among the renderer's entries. When a class brings its own record under this name, the table
// entry has to change over to that one. If both were listed, Find would return whichever stands
// first, and code that compares record addresses would see two different classes under one name.
constinit const NiClassRecord kNiDX9Direct3DTexture("NiDX9Direct3DTexture",
                                                    &NiTexture::ms_kClassRecord);
// The lookup text is "Cursor", without the k of the variable and without the Ni prefix of the base
// class. The base, NiCursor's record, is listed in the table as well, as the last of the input
// entries, so the two are separate entries that differ in address and are linked only through the
// base pointer. Being the last entry of the table, this record is reached by a search only after
// the names of all the others have been compared.
constinit const NiClassRecord kCursor("Cursor", &NiCursor::ms_kClassRecord);

// Start-up order: module by module, the game's cursor last.
constinit const std::array<const NiClassRecord*, EngineClassRecords::kCount> kRecords{
    // engine core
    &NiObject::ms_kClassRecord,
    &NiAVObject::ms_kClassRecord,
    &NiAVObjectPalette::ms_kClassRecord,
    &NiAccumulator::ms_kClassRecord,
    &NiAlphaAccumulator::ms_kClassRecord,
    &NiAlphaProperty::ms_kClassRecord,
    &NiAmbientLight::ms_kClassRecord,
    &NiBSPNode::ms_kClassRecord,
    &NiBackToFrontAccumulator::ms_kClassRecord,
    &NiBillboardNode::ms_kClassRecord,
    &NiBinaryExtraData::ms_kClassRecord,
    &NiBltSource::ms_kClassRecord,
    &NiBooleanExtraData::ms_kClassRecord,
    &NiCamera::ms_kClassRecord,
    &NiCollisionObject::ms_kClassRecord,
    &NiColorExtraData::ms_kClassRecord,
    &NiDefaultAVObjectPalette::ms_kClassRecord,
    &NiDirectionalLight::ms_kClassRecord,
    &NiDitherProperty::ms_kClassRecord,
    &NiDynamicEffect::ms_kClassRecord,
    &NiExtraData::ms_kClassRecord,
    &NiFloatExtraData::ms_kClassRecord,
    &NiFloatsExtraData::ms_kClassRecord,
    &NiFogProperty::ms_kClassRecord,
    &NiGeometry::ms_kClassRecord,
    &NiGeometryData::ms_kClassRecord,
    &NiIntegerExtraData::ms_kClassRecord,
    &NiIntegersExtraData::ms_kClassRecord,
    &NiLODData::ms_kClassRecord,
    &NiLODNode::ms_kClassRecord,
    &NiLight::ms_kClassRecord,
    &NiLines::ms_kClassRecord,
    &NiLinesData::ms_kClassRecord,
    &NiMaterialProperty::ms_kClassRecord,
    &NiNode::ms_kClassRecord,
    &NiObjectNET::ms_kClassRecord,
    &NiPalette::ms_kClassRecord,
    &NiParticleMeshes::ms_kClassRecord,
    &NiParticleMeshesData::ms_kClassRecord,
    &NiParticles::ms_kClassRecord,
    &NiParticlesData::ms_kClassRecord,
    &NiPixelData::ms_kClassRecord,
    &NiPointLight::ms_kClassRecord,
    &NiProperty::ms_kClassRecord,
    &NiRangeLODData::ms_kClassRecord,
    &NiRenderedTexture::ms_kClassRecord,
    &NiRenderer::ms_kClassRecord,
    &NiRendererSpecificProperty::ms_kClassRecord,
    &NiScreenGeometry::ms_kClassRecord,
    &NiScreenGeometryData::ms_kClassRecord,
    &NiScreenLODData::ms_kClassRecord,
    &NiScreenPolygon::ms_kClassRecord,
    &NiScreenSpaceCamera::ms_kClassRecord,
    &NiScreenTexture::ms_kClassRecord,
    &NiShadeProperty::ms_kClassRecord,
    &NiSkinData::ms_kClassRecord,
    &NiSkinInstance::ms_kClassRecord,
    &NiSkinPartition::ms_kClassRecord,
    &NiSortAdjustNode::ms_kClassRecord,
    &NiSourceCubeMap::ms_kClassRecord,
    &NiSourceTexture::ms_kClassRecord,
    &NiSpecularProperty::ms_kClassRecord,
    &NiSpotLight::ms_kClassRecord,
    &NiStencilProperty::ms_kClassRecord,
    &NiStringExtraData::ms_kClassRecord,
    &NiStringsExtraData::ms_kClassRecord,
    &NiSwitchNode::ms_kClassRecord,
    &NiSwitchStringExtraData::ms_kClassRecord,
    &NiTexture::ms_kClassRecord,
    &NiTextureEffect::ms_kClassRecord,
    &NiTexturingProperty::ms_kClassRecord,
    &NiTimeController::ms_kClassRecord,
    &NiTriBasedGeom::ms_kClassRecord,
    &NiTriBasedGeomData::ms_kClassRecord,
    &NiTriShape::ms_kClassRecord,
    &NiTriShapeData::ms_kClassRecord,
    &NiTriShapeDynamicData::ms_kClassRecord,
    &NiTriStrips::ms_kClassRecord,
    &NiTriStripsData::ms_kClassRecord,
    &NiVectorExtraData::ms_kClassRecord,
    &NiVertWeightsExtraData::ms_kClassRecord,
    &NiVertexColorProperty::ms_kClassRecord,
    &NiWireframeProperty::ms_kClassRecord,
    &NiZBufferProperty::ms_kClassRecord,
    &NiShader::ms_kClassRecord,
    // animation
    &NiAlphaController::ms_kClassRecord,
    &NiBlendAccumTransformInterpolator::ms_kClassRecord,
    &NiBlendBoolInterpolator::ms_kClassRecord,
    &NiBlendColorInterpolator::ms_kClassRecord,
    &NiBlendFloatInterpolator::ms_kClassRecord,
    &NiBlendInterpolator::ms_kClassRecord,
    &NiBlendPoint3Interpolator::ms_kClassRecord,
    &NiBlendQuaternionInterpolator::ms_kClassRecord,
    &NiBlendTransformInterpolator::ms_kClassRecord,
    &NiBoneLODController::ms_kClassRecord,
    &NiBoolData::ms_kClassRecord,
    &NiBoolInterpController::ms_kClassRecord,
    &NiBoolInterpolator::ms_kClassRecord,
    &NiBoolTimelineInterpolator::ms_kClassRecord,
    &NiBSplineBasisData::ms_kClassRecord,
    &NiBSplineColorInterpolator::ms_kClassRecord,
    &NiBSplineCompColorInterpolator::ms_kClassRecord,
    &NiBSplineCompFloatInterpolator::ms_kClassRecord,
    &NiBSplineCompPoint3Interpolator::ms_kClassRecord,
    &NiBSplineCompTransformInterpolator::ms_kClassRecord,
    &NiBSplineData::ms_kClassRecord,
    &NiBSplineFloatInterpolator::ms_kClassRecord,
    &NiBSplineInterpolator::ms_kClassRecord,
    &NiBSplinePoint3Interpolator::ms_kClassRecord,
    &NiBSplineTransformInterpolator::ms_kClassRecord,
    &NiColorData::ms_kClassRecord,
    &NiColorExtraDataController::ms_kClassRecord,
    &NiColorInterpolator::ms_kClassRecord,
    &NiControllerManager::ms_kClassRecord,
    &NiControllerSequence::ms_kClassRecord,
    &NiExtraDataController::ms_kClassRecord,
    &NiFlipController::ms_kClassRecord,
    &NiFloatController::ms_kClassRecord,
    &NiFloatData::ms_kClassRecord,
    &NiFloatExtraDataController::ms_kClassRecord,
    &NiFloatInterpController::ms_kClassRecord,
    &NiFloatInterpolator::ms_kClassRecord,
    &NiFloatsExtraDataController::ms_kClassRecord,
    &NiGeomMorpherController::ms_kClassRecord,
    &NiInterpController::ms_kClassRecord,
    &NiInterpolator::ms_kClassRecord,
    &NiKeyBasedInterpolator::ms_kClassRecord,
    &NiKeyframeManager::ms_kClassRecord,
    &NiLightColorController::ms_kClassRecord,
    &NiLookAtController::ms_kClassRecord,
    &NiLookAtInterpolator::ms_kClassRecord,
    &NiMaterialColorController::ms_kClassRecord,
    &NiMorphData::ms_kClassRecord,
    &NiMultiTargetTransformController::ms_kClassRecord,
    &NiPathController::ms_kClassRecord,
    &NiPathInterpolator::ms_kClassRecord,
    &NiPoint3InterpController::ms_kClassRecord,
    &NiPoint3Interpolator::ms_kClassRecord,
    &NiPosData::ms_kClassRecord,
    &NiQuaternionInterpolator::ms_kClassRecord,
    &NiRollController::ms_kClassRecord,
    &NiRotData::ms_kClassRecord,
    &NiSequence::ms_kClassRecord,
    &NiSequenceStreamHelper::ms_kClassRecord,
    &NiSingleInterpController::ms_kClassRecord,
    &NiStringPalette::ms_kClassRecord,
    &NiTextKeyExtraData::ms_kClassRecord,
    &NiTextureTransformController::ms_kClassRecord,
    &NiTransformController::ms_kClassRecord,
    &NiTransformData::ms_kClassRecord,
    &NiTransformInterpolator::ms_kClassRecord,
    &NiUVController::ms_kClassRecord,
    &NiUVData::ms_kClassRecord,
    &NiVisController::ms_kClassRecord,
    // Direct3D 9 renderer and its shader base
    &kNiDX9Renderer,
    &NiD3DShaderInterface::ms_kClassRecord,
    &NiD3DController::ms_kClassRecord,
    &kNiDX9Direct3DTexture,
    &NiD3DDefaultShader::ms_kClassRecord,
    &NiD3DShader::ms_kClassRecord,
    &NiSCMExtraData::ms_kClassRecord,
    // collision
    &NiCollisionData::ms_kClassRecord,
    // particles
    &NiPSysAgeDeathModifier::ms_kClassRecord,
    &NiPSysAirFieldAirFrictionCtlr::ms_kClassRecord,
    &NiPSysAirFieldInheritVelocityCtlr::ms_kClassRecord,
    &NiPSysAirFieldModifier::ms_kClassRecord,
    &NiPSysAirFieldSpreadCtlr::ms_kClassRecord,
    &NiPSysBombModifier::ms_kClassRecord,
    &NiPSysBoundUpdateModifier::ms_kClassRecord,
    &NiPSysBoxEmitter::ms_kClassRecord,
    &NiPSysCollider::ms_kClassRecord,
    &NiPSysColliderManager::ms_kClassRecord,
    &NiPSysColorModifier::ms_kClassRecord,
    &NiPSysCylinderEmitter::ms_kClassRecord,
    &NiPSysData::ms_kClassRecord,
    &NiPSysDragFieldModifier::ms_kClassRecord,
    &NiPSysDragModifier::ms_kClassRecord,
    &NiPSysEmitter::ms_kClassRecord,
    &NiPSysEmitterCtlr::ms_kClassRecord,
    &NiPSysEmitterCtlrData::ms_kClassRecord,
    &NiPSysEmitterDeclinationCtlr::ms_kClassRecord,
    &NiPSysEmitterInitialRadiusCtlr::ms_kClassRecord,
    &NiPSysEmitterLifeSpanCtlr::ms_kClassRecord,
    &NiPSysEmitterPlanarAngleCtlr::ms_kClassRecord,
    &NiPSysEmitterSpeedCtlr::ms_kClassRecord,
    &NiPSysFieldAttenuationCtlr::ms_kClassRecord,
    &NiPSysFieldMagnitudeCtlr::ms_kClassRecord,
    &NiPSysFieldMaxDistanceCtlr::ms_kClassRecord,
    &NiPSysFieldModifier::ms_kClassRecord,
    &NiPSysGravityFieldModifier::ms_kClassRecord,
    &NiPSysGravityModifier::ms_kClassRecord,
    &NiPSysGravityStrengthCtlr::ms_kClassRecord,
    &NiPSysGrowFadeModifier::ms_kClassRecord,
    &NiPSysMeshEmitter::ms_kClassRecord,
    &NiPSysMeshUpdateModifier::ms_kClassRecord,
    &NiPSysModifier::ms_kClassRecord,
    &NiPSysModifierActiveCtlr::ms_kClassRecord,
    &NiPSysModifierBoolCtlr::ms_kClassRecord,
    &NiPSysModifierCtlr::ms_kClassRecord,
    &NiPSysModifierFloatCtlr::ms_kClassRecord,
    &NiPSysPlanarCollider::ms_kClassRecord,
    &NiPSysPositionModifier::ms_kClassRecord,
    &NiPSysRadialFieldModifier::ms_kClassRecord,
    &NiPSysResetOnLoopCtlr::ms_kClassRecord,
    &NiPSysRotationModifier::ms_kClassRecord,
    &NiPSysSpawnModifier::ms_kClassRecord,
    &NiPSysSphereEmitter::ms_kClassRecord,
    &NiPSysSphericalCollider::ms_kClassRecord,
    &NiPSysTurbulenceFieldModifier::ms_kClassRecord,
    &NiPSysUpdateCtlr::ms_kClassRecord,
    &NiPSysVolumeEmitter::ms_kClassRecord,
    &NiPSysVortexFieldModifier::ms_kClassRecord,
    &NiParticleSystem::ms_kClassRecord,
    &NiMeshPSysData::ms_kClassRecord,
    &NiMeshParticleSystem::ms_kClassRecord,
    // input
    &NiInputSystem::ms_kClassRecord,
    &NiInputSystem::CreateParams::ms_kClassRecord,
    &NiDI8InputSystem::ms_kClassRecord,
    &NiDI8InputSystem::DI8CreateParams::ms_kClassRecord,
    &NiInputDevice::ms_kClassRecord,
    &NiInputDI8Mouse::ms_kClassRecord,
    &NiInputDI8Keyboard::ms_kClassRecord,
    &NiInputDI8GamePad::ms_kClassRecord,
    &NiInputMouse::ms_kClassRecord,
    &NiInputKeyboard::ms_kClassRecord,
    &NiInputGamePad::ms_kClassRecord,
    &NiCursor::ms_kClassRecord,
    // effect-file and NSB shader libraries
    &NiD3DXEffectShader::ms_kClassRecord,
    &NiBinaryShader::ms_kClassRecord,
    &NiD3DTimeSyncController::ms_kClassRecord,
    // game cursor system
    &kCursor,
};
} // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span stays valid
// for the whole run and callers may keep it. The elements are const pointers to const records, so
// a caller can change neither the table nor a record through it. The order is that of the table,
// grouped by module, and it does not promise a base before the classes derived from it:
// NiAmbientLight, for one, stands ahead of NiLight. Code that needs the base first has to follow
// the base pointers instead of relying on the position.
std::span<const NiClassRecord* const> EngineClassRecords::GetAll()
{
    // The std::array converts to a span that takes its length from the array, which is
    // EngineClassRecords::kCount and not a count of the entries written out. The two have to
    // agree, so adding or removing an entry means changing kCount as well. With more entries than
    // kCount the table does not compile. With fewer, the remaining slots at the end are filled
    // with null pointers, which the span would pass on to its users. The table is
    // constant-initialised too, so a call from another file's start-up code already finds it
    // complete.
    return kRecords;
}

// Looks a record up by its exact name and returns null when no entry bears it, so the caller has
// to test the result before using it. The pointer returned is the address held in the table, that
// is, the record object itself: for "NiDX9Renderer" it is the address of kNiDX9Renderer above, and
// for a class with its own record it is the address of its ms_kClassRecord. It can therefore be
// compared by address with a record obtained elsewhere. The function changes no state and
// allocates nothing.
const NiClassRecord* EngineClassRecords::Find(std::string_view name)
{
    // The entries are grouped by module and not sorted by name as a whole, so a binary search
    // would miss names and the scan goes from front to back. It stops at the first match, which
    // means that with two records of equal name the earlier one hides the later. A name that is
    // not found costs a comparison with every entry, so code that needs the same record often does
    // better to keep the pointer. The lambda captures the string_view by value; this copies no
    // characters, and the caller's text needs to last only until Find returns.
    const auto found = std::find_if(kRecords.begin(), kRecords.end(), [name](const auto* record) {
        // Because the left side is a string_view, this compares characters and not the addresses
        // of two strings, so a name read from a file matches as well as a literal does. Length and
        // case both count: "Cursor" matches kCursor, while "cursor" and "Curs" do not. The text
        // passed in need not end with a null character. The record is dereferenced without a test,
        // which relies on every slot of the table being filled, and so on kCount being equal to
        // the number of entries.
        return name == record->GetName();
    });
    // The test against end() has to come first, as the end iterator refers to no slot and must not
    // be dereferenced. Otherwise found points at a slot of the array, and *found is the record
    // pointer stored in it, so the caller gets the record's address and not the slot's. For
    // "Cursor", if no earlier entry bears that name, the scan runs to the last slot, found is
    // end() - 1, and the result is the address of kCursor. For a name that no record bears, found
    // equals end() and the result is null.
    return found == kRecords.end() ? nullptr : *found;
}

/*
 * Keeps a list of light rays and hands each visible one to the billboard system every frame.
 * Update drops rays whose life is over, fades, moves and submits the rest, and spawns new ones
 * last, so a new ray is first submitted on the next update. A ray's opacity is the product of the
 * alpha factor, its life fade and its distance fade. Positions and widths change only when the
 * time differs from the last update, so a paused game still shows the rays but leaves them in
 * place.
 */
#include "environment/water/DeepSeaVolumes.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysRandom.h"
#include "environment/RequiredSetting.h"
#include "environment/water/DeepWaterCells.h"
#include "graphicobjects/sprites/BillboardSystem.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kVolumesSource = "Source\\DeepSeaVolumes";
// Rays fade out over the last fifth of the hide distance.
constexpr float kFadeStartShare = 0.8f;
constexpr float kFadeShare = 0.2f;
// A ray reaches this share of the water depth.
constexpr float kRayHeightShare = 0.8f;

// Spreads one draw evenly around zero: with a reach of 5, a draw of 0.75 gives 2.5 and a draw of
// 0.25 gives -2.5.
float DrawAround(float reach)
{
    return NiPSysRandom::Unit() * 2.0f * reach - reach;
}
} // namespace

bool DeepSeaVolumes::LoadSettings()
{
    const DataRef record(u"deepseavolumes", u".");
    // Reading stops at the first failure, but the limit below is still applied, since
    // maxnumvolumes may have been read by then.
    const bool read = ReadRequiredSetting(record, "alphafactor", alphaFactor) &&
                      ReadRequiredSetting(record, "fadeinoutfactor", fadeInOutFactor) &&
                      ReadRequiredSetting(record, "hidedistance", hideDistance) &&
                      ReadRequiredSetting(record, "isenabled", enabled) &&
                      ReadRequiredSetting(record, "maxnumvolumes", maxVolumes) &&
                      ReadRequiredSetting(record, "maxvolumegrowfactor", maxGrowFactor) &&
                      ReadRequiredSetting(record, "maxvolumelifetime", lifetime.high) &&
                      ReadRequiredSetting(record, "maxvolumevelocity", maxVelocity) &&
                      ReadRequiredSetting(record, "maxvolumewidth", width.high) &&
                      ReadRequiredSetting(record, "minvolumelifetime", lifetime.low) &&
                      ReadRequiredSetting(record, "minvolumespawndepth", minSpawnDepth) &&
                      ReadRequiredSetting(record, "minvolumewidth", width.low) &&
                      ReadRequiredSetting(record, "variation", variation);
    // A tenth of the limit is tried every frame, so a huge limit from the file
    // would fill memory with rays in one frame.
    if (maxVolumes > kMostVolumes)
    {
        ERRORLOG()
            .At(kVolumesSource, __LINE__)
            .Error("maxnumvolumes # is above #, # used", maxVolumes, kMostVolumes, kMostVolumes);
        maxVolumes = kMostVolumes;
    }
    return read;
}

void DeepSeaVolumes::SetEnabled(bool on)
{
    enabled = on;
    if (!on)
    {
        Clear();
    }
}

int32_t DeepSeaVolumes::PickSpawnCell(float& depth) const
{
    return PickDeepWaterCell(TERRAIN(), minSpawnDepth, depth);
}

float DeepSeaVolumes::LifeFade(float share) const
{
    // A fade-in share of 0 or 1 leaves out that phase instead of dividing by 0.
    const float in = fadeInOutFactor;
    if (in <= 0.0f)
    {
        return 1.0f - share;
    }
    if (in >= 1.0f)
    {
        return share;
    }
    // Rises to 1 at the fade-in share, then falls to 0 at the end of life. With a share of 0.25, a
    // ray at 0.125 of its life has 0.5, and at 0.625 it has 1 - 0.375 / 0.75 = 0.5 again.
    return share <= in ? share / in : 1.0f - (share - in) / (1.0f - in);
}

float DeepSeaVolumes::DistanceFade(float distance) const
{
    if (distance <= kFadeStartShare * hideDistance)
    {
        return 1.0f;
    }
    // With a hide distance of 15000, rays are full up to 12000, have 1500 / 3000 = 0.5 at 13500
    // and reach 0 at 15000; the maximum stops the value from turning negative beyond that.
    return std::max(0.0f, (hideDistance - distance) / (kFadeShare * hideDistance));
}

void DeepSeaVolumes::Update(BillboardSystem* sprites, NiCamera* camera, float time)
{
    if (!sprites || !camera)
    {
        return;
    }
    // The sprite is registered once, on the first update with a renderer and a camera, and its
    // number serves all rays; Clear does not forget it.
    if (!m_oSprite)
    {
        m_oSprite = sprites->RegisterSprite(u"lightray", u"environment");
    }
    // On the first update and after ResetTimer there is no earlier time to compare with, so
    // nothing moves in that frame.
    const bool timeChanged = m_oLastTime && *m_oLastTime != time;
    m_oLastTime = time;
    const NiPoint3 eye = camera->GetWorldLocation();
    // This has to come before the loop: it also takes out rays with a lifetime of 0, by which the
    // life fade would otherwise divide.
    std::erase_if(m_kVolumes, [time](const LightRayVolume& volume) {
        return volume.lifetime <= time - volume.birthTime;
    });
    for (LightRayVolume& volume : m_kVolumes)
    {
        const float age = time - volume.birthTime;
        const float distanceFade =
            DistanceFade((NiPoint3(volume.x, volume.y, volume.z) - eye).Length());
        // A ray beyond the hide distance neither drifts nor widens while it is out of range, but
        // its age runs on and it still counts towards the limit.
        if (!(distanceFade > 0.0f))
        {
            continue;
        }
        const float opacity = alphaFactor * LifeFade(age / volume.lifetime) * distanceFade;
        if (timeChanged)
        {
            // Each frame moves the ray by its velocity times its whole age, as
            // the rays have always drifted.
            volume.x += volume.velocityX * age;
            volume.y += volume.velocityY * age;
            volume.z += volume.velocityZ * age;
            // The width is worked out from the age, not from the previous width: base 20, factor
            // 1.5 and age 10 give 300.
            volume.width = volume.baseWidth * volume.growFactor * age;
        }
        sprites->AddOrientedBillboard(NiPoint3(volume.x, volume.y, volume.z), *m_oSprite,
                                      volume.width, volume.height, eye,
                                      NiColorA(1.0f, 1.0f, 1.0f, opacity), true);
    }
    Spawn(time);
}

void DeepSeaVolumes::Spawn(float time)
{
    TerrainImpl& terrain = TERRAIN();
    const int32_t side = terrain.GetVerticesPerSide();
    // A tenth of the limit, rounded to the nearest: a limit of 20 gives 2 attempts a frame, and a
    // limit of 4 gives none.
    const auto attempts = int32_t(std::floor(float(maxVolumes) * 0.1f + 0.5f));
    for (int32_t attempt = 0; attempt < attempts && int64_t(m_kVolumes.size()) < maxVolumes;
         ++attempt)
    {
        float depth = 0.0f;
        const int32_t cell = PickSpawnCell(depth);
        // A draw that hits shallow water uses up its attempt; the test of the side guards the
        // division and remainder below.
        if (cell < 0 || side <= 0)
        {
            continue;
        }
        LightRayVolume volume;
        volume.baseWidth = volume.width = width.Draw();
        volume.height = depth * kRayHeightShare;
        const float cellSize = terrain.GetCellSize();
        volume.y = float(cell / side) * cellSize + DrawAround(variation);
        volume.x = float(cell % side) * cellSize + DrawAround(variation);
        // The ground is sampled at the shifted spot, so x and y must be set first; the height
        // above still comes from the depth at the cell itself.
        volume.z = terrain.GetHeight(volume.x, volume.y, false);
        volume.birthTime = time;
        volume.lifetime = lifetime.Draw();
        // No vertical velocity is drawn, so it stays 0 and the rays drift level.
        volume.velocityY = DrawAround(maxVelocity);
        volume.velocityX = DrawAround(maxVelocity);
        volume.growFactor = RandomSpan{1.0f, maxGrowFactor}.Draw();
        m_kVolumes.push_back(volume);
    }
}

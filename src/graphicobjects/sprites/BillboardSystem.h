#pragma once
// Draws sprites of the sprite repository as flat quads: object pictures that
// turn about the vertical toward a point, icons facing the camera and light
// rays standing along the sun. All quads of one atlas texture are collected
// each frame into one batch and drawn in one call; quads beyond a batch's
// capacity in a frame are dropped. One extra quad draws a single billboard
// alone for colour picking.

#include "core/Strings.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "graphicobjects/sprites/BillboardBatch.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class GraphicsCoreLink;
class NiCamera;
class NiShader;
class NiTexture;
class NiTexturingProperty;
class SpriteRepository;

class BillboardSystem
{
public:
    static constexpr uint16_t kNoSprite = 0xFFFF;

    // Neither is owned; both outlive the system.
    BillboardSystem(const SpriteRepository& repository, GraphicsCoreLink& core);
    ~BillboardSystem();
    BillboardSystem(const BillboardSystem&) = delete;
    BillboardSystem& operator=(const BillboardSystem&) = delete;

    // One batch per atlas texture of every set, and the pick quad, drawn with
    // the pick shader when one is given.
    bool Initialize(NiShader* pickShader);

    // Files the sprite under the key (an owner's object id), replacing what was
    // filed there; false for a sprite the repository does not know.
    bool RegisterObjectSprite(uint32_t key, const WString& name, const WString& folder);
    void RemoveObjectEntry(uint32_t key);
    void ClearObjectEntries();
    // The sprite index of a sprite drawn by index, kNoSprite when unknown.
    uint16_t RegisterSprite(const WString& name, const WString& folder);

    void BeginFrame();
    // An object billboard of the entry's size at the position, turned to face
    // the point about the vertical; the stage chooses the row of its cell.
    void AddUprightBillboard(const NiPoint3& facing, uint32_t key, const NiPoint3& position,
                             uint32_t stage, const NiColorA& color);
    // A billboard of a registered sprite, standing on the position: facing the
    // current camera, or for a light ray tilted along the sun and turned
    // across the direction from the reference point. The first vertex of its
    // quad goes to quad when given.
    void AddOrientedBillboard(const NiPoint3& position, uint16_t sprite, float width, float height,
                              const NiPoint3& reference, const NiColorA& color, bool lightRay,
                              uint16_t* quad = nullptr);
    // After the frame's quads: the used batches are marked changed and bound
    // around the camera so that they are never culled.
    void Update(const NiCamera& camera);
    // Draws the batches of the sets of a type (0 textures, 1 objects); with the
    // shadow flag only batches whose shader has a shadow-map variant, with it.
    void Draw(NiCamera& culler, int32_t setType, bool shadow);
    // The entry's quad of this frame alone, through the pick quad.
    void DrawPickQuad(uint32_t key, NiCamera& culler);
    void DrawPickQuadOfSprite(NiCamera& culler, uint16_t firstVertex, uint16_t sprite);
    // Sets every batch's shader again after the shader system was reloaded.
    bool ReapplyShaders();
    uint32_t GetMemoryUsage() const;

    const BillboardBatch* GetBatch(uint16_t set, uint16_t texture) const;
    NiTriShape* GetPickQuad() const { return m_spPickQuad; }

private:
    struct Entry
    {
        uint16_t sprite = 0;
        uint16_t lastQuad = 0;
        uint16_t set = 0;
        uint16_t texture = 0;
        float size = 0.0f;
    };

    bool MakeEntry(const WString& name, const WString& folder, float Entry::*size, Entry& entry);
    BillboardBatch* BatchOf(const Entry& entry) const;
    // Adds the quad with the cell of the stage and records it as the entry's last.
    int32_t AddQuad(Entry& entry, const NiPoint3 (&corners)[4], uint32_t stage,
                    const NiColorA& color);
    NiShader* ShaderOfSet(uint16_t set, int32_t& number) const;
    void DrawPick(const Entry& entry, uint16_t firstVertex, NiCamera& culler);

    const SpriteRepository& m_kRepository;
    GraphicsCoreLink& m_kCore;
    std::unordered_map<uint32_t, Entry> m_kObjectMap;
    std::unordered_map<uint16_t, Entry> m_kSpriteMap;
    std::vector<std::vector<std::unique_ptr<BillboardBatch>>> m_kBatches;
    NiTriShapePtr m_spPickQuad;
    NiRefPtr<NiTexturingProperty> m_spPickTexturing;
};

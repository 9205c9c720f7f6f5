/*
 * Keeps the facing mode in the low three bits of a flag word and remembers the arguments of the
 * last update pass, which the turn at drawing time passes on to the children.
 */
#pragma once
// A node that turns itself toward the camera each time it is drawn.

#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

class NiBillboardNode : public NiFieldObject<NiBillboardNode, NiNode>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum FaceMode : uint16_t
    {
        ALWAYS_FACE_CAMERA = 0,
        ROTATE_ABOUT_UP = 1,
        RIGID_FACE_CAMERA = 2,
        ALWAYS_FACE_CENTER = 3,
        RIGID_FACE_CENTER = 4
    };

    NiBillboardNode() = default;

    uint16_t GetMode() const { return static_cast<uint16_t>(m_usBillboardFlags & MODE_MASK); }
    void SetMode(uint16_t mode)
    {
        // The bits above the mode are kept, and a mode above 7 is cut to its low three bits.
        m_usBillboardFlags =
            static_cast<uint16_t>((m_usBillboardFlags & ~MODE_MASK) | (mode & MODE_MASK));
    }

    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void UpdateRigidTreeDown(float time) override;
    void ComputeWorldBound() override;
    void OnVisible(NiCamera& camera) override;

private:
    static constexpr uint16_t MODE_MASK = 0x0007;

    void RotateToCamera(const NiCamera& camera);

    // Mode 1, ROTATE_ABOUT_UP, is the starting mode.
    uint16_t m_usBillboardFlags = 1;
    // Both saved values go to the children's UpdateTreeDown in RotateToCamera.
    float m_fSavedTime = 0.0f;
    bool m_bUpdateControllers = true;
};

extern template class NiFieldObject<NiBillboardNode, NiNode>;

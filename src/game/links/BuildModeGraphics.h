#pragma once
// What build mode asks of the graphics core, given by the real services: the
// ground point under the pointer and the pick ray of the current camera, the
// object under the pointer, the camera's position, and the focus display of
// the object in hand, of the selected object and of the selected ground
// cell, its drawn influence areas, and the ground viewer's shown layer.

#include "buildmode/BuildModeServices.h"

class BuildModeGraphics : public BuildPickLink, public BuildFocusLink, public BuildGroundViewLink
{
public:
    bool GetLastGroundPoint(NiPoint3& point) const override;
    bool GetCameraPosition(NiPoint3& point) const override;
    uint32_t PickObjectAtMouse() const override;
    bool GetGroundPointWithOffset(NiPoint3& point, float offset) const override;
    bool GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const override;
    bool PickGroundRay(const NiPoint3& origin, const NiPoint3& direction,
                       NiPoint3& hit) const override;

    void ClearFocus() override;
    void ClearCellHighlight() override;
    void HighlightCell(int32_t cell) override;
    void SetFocusTexture(std::u16string_view texture, bool square) override;
    void SetArrowColor(const NiColorA& colour) override;
    bool FocusObject(uint32_t id, uint32_t flags) override;
    bool FocusObjects(const std::vector<uint32_t>& ids, uint32_t flags) override;
    void StartAreaVisualisation() override;
    void StopAreaVisualisation() override;

    void ShowLayer(int32_t layer) override;
};

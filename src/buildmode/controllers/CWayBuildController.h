#pragma once
// Builds ways by painting the current ground brush's surface along the stroke's
// path: the painted cells are the way. A "start" and an "end" marker of the
// folder "cursor" show the current segment.

#include "buildmode/controllers/CPathBuildController.h"

class CWayBuildController : public CPathBuildController
{
public:
    static constexpr float kWayMaxLength = 3500.0f;
    // Distance along the path between two stamps of the brush.
    static constexpr float kStampStep = 50.0f;
    static constexpr float kDefaultWidth = 100.0f;

    CWayBuildController() { SetMaxLength(kWayMaxLength); }

    bool BeginStroke(const GameObjectPtr& buildObject) override;
    bool LayoutPreview(const GameObjectPtr& buildObject) override;
    bool CommitPreview(const GameObjectPtr& buildObject) override;
    bool CancelStroke() override;

    uint32_t GetStartMarker() const { return m_startMarker; }
    uint32_t GetEndMarker() const { return m_endMarker; }

private:
    static uint32_t CreateMarker(const WString& record, const cPosition& position, float height);
    // Moves the marker to the build object's POSITION and height.
    static void PlaceMarker(uint32_t id, const GameObject& buildObject);
    static void ApplyBrushWidth(GameObject& buildObject);
    static void ReportQuantity(float quantity);

    uint32_t m_startMarker = 0;
    uint32_t m_endMarker = 0;
};

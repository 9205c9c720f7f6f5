#pragma once
// Creates, names, copies and deletes the park's named ways and edits their
// waypoints: the animations played on the way and at each waypoint, the
// player's input there, the targeted decoration, the circle the waypoint lies
// on and the path section settings. Ways and waypoints are game objects; the
// dialog writes its values straight into them and holds only their ids.

#include "editor/ResourceDialog.h"

#include <cstdint>

class CWayEditorDialog final : public ResourceDialog<CWayEditorDialog>
{
public:
    static constexpr WORD kResource = 119;
    static constexpr int kWays = 1141;
    static constexpr int kName = 1134;
    static constexpr int kLoop = 1178;
    static constexpr int kWayType = 1174;
    static constexpr int kCreateWay = 1135;
    static constexpr int kDeleteWay = 1136;
    static constexpr int kCopyWay = 1210;
    static constexpr int kSetWayData = 1152;
    static constexpr int kWaypoints = 1144;
    static constexpr int kIndex = 1237;
    static constexpr int kCreateWaypoint = 1021;
    static constexpr int kDeleteWaypoint = 1035;
    static constexpr int kTargetAnim = 1150;
    static constexpr int kTargetDuration = 1146;
    static constexpr int kTargetObject = 1175;
    static constexpr int kWalkAnim = 1155;
    static constexpr int kTargetKey = 1172;
    static constexpr int kMouseGesture = 1211;
    static constexpr int kAutoAction = 1188;
    static constexpr int kAutoNavigation = 1187;
    static constexpr int kCircleRadius = 1196;
    static constexpr int kCircleAngle = 1197;
    static constexpr int kCircleCenter = 1198;
    static constexpr int kSectionLengthSlider = 1265;
    static constexpr int kSectionLength = 1200;
    static constexpr int kTurnRatioSlider = 1266;
    static constexpr int kTurnRatio = 1201;
    static constexpr int kShowCircles = 1170;
    static constexpr int kPathLength = 1269;
    static constexpr int kTranslation = 1263;
    static constexpr int kSetWaypointData = 1154;

    // Rebuilt once for any number of requests made before the message queue
    // is read again: a level load creates its decorations one by one.
    static constexpr UINT kRefreshTargetsMessage = WM_APP + 12;

    void RefreshWayList();
    void RefreshWaypointList();
    void RefreshTargetObjects();
    void RequestTargetObjects();
    void SelectWay(uint32_t wayId);
    void SelectWaypoint(uint32_t waypointId);
    uint32_t GetSelectedWay() const { return m_way; }
    uint32_t GetSelectedWaypoint() const { return m_waypoint; }

protected:
    int OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowWay();
    void ShowWaypoint();
    void ClearWaypointFields();
    void ApplyWayData();
    void ApplyWaypointData();
    void ShowValidCircles();
    void FillAnimations(int id);
    // Selects the first entry that begins with the text, as the user would see it.
    void SelectPrefix(int id, const WString& text, bool combo) const;

    uint32_t m_way = 0;
    uint32_t m_waypoint = 0;
    uint16_t m_waypointIndex = 0;
    bool m_refreshing = false;
    bool m_targetsRequested = false;
};

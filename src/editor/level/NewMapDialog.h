#pragma once
// Starts a new flat map of a chosen size, ground and panorama, and edits the
// current map's height limits for the player's terrain work, its water
// height and whether its water is mirrored.

#include "editor/ResourceDialog.h"

class NewMapDialog final : public ResourceDialog<NewMapDialog>
{
public:
    static constexpr WORD kResource = 127;
    static constexpr int kSize = 1268;
    static constexpr int kGround = 1172;
    static constexpr int kCreate = 1275;
    static constexpr int kGroundTextures = 1281;
    static constexpr int kPanoramaTextures = 1282;
    static constexpr int kMinHeight = 1211;
    static constexpr int kMaxHeight = 1212;
    static constexpr int kReset = 1021;
    static constexpr int kWaterHeight = 1335;
    static constexpr int kMirror = 1336;

    void UpdateHeightLimits(bool reset);
    void CreateNewMap();
    void SetWaterHeight(float height);
    WString GetSelectedText(int listId) const;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillTextureLists();
    bool HeightChanged(int id);

    float m_minHeight = 0.0F;
    float m_maxHeight = 0.0F;
    float m_waterHeight = 0.0F;
};

#pragma once
// Edits the colours of the scene live: the weather's ambient and diffuse
// light colours and fog colour, the sky dome, horizon and zenith, the water
// and water-ground colours, the master light's direction and pitch and the
// shadow strength. One colour target is chosen with radio buttons and edited
// with three trackbars or the colour chooser; every change is applied at
// once. The values can be exported to and imported from colour-settings
// files; "Reset" returns to the values found at opening.

#include "editor/TimedDialog.h"
#include "editor/level/ColorSettingsFile.h"
#include "platform/window/CommonDialogs.h"

#include <array>

class CColorDialog final : public TimedDialog<CColorDialog>
{
public:
    static constexpr WORD kResource = 102;
    static constexpr int kRed = 1004;
    static constexpr int kGreen = 1005;
    static constexpr int kBlue = 1006;
    static constexpr int kRedText = 1007;
    static constexpr int kGreenText = 1008;
    static constexpr int kBlueText = 1009;
    static constexpr int kSwatch = 1011;
    static constexpr int kChooseColor = 1010;
    static constexpr int kAmbientMin = 1001;
    static constexpr int kAmbientMid = 1012;
    static constexpr int kAmbientMax = 1013;
    static constexpr int kDiffuseMin = 1002;
    static constexpr int kDiffuseMid = 1014;
    static constexpr int kDiffuseMax = 1016;
    static constexpr int kSkyDome = 1003;
    static constexpr int kHorizon = 1312;
    static constexpr int kZenith = 1313;
    static constexpr int kWater = 1019;
    static constexpr int kWaterGround = 1020;
    static constexpr int kFog = 1054;
    static constexpr int kDirection = 1183;
    static constexpr int kPitch = 1184;
    static constexpr int kDirectionText = 1301;
    static constexpr int kPitchText = 1302;
    static constexpr int kShadow = 1337;
    static constexpr int kLightOnly = 1216;
    static constexpr int kExport = 1035;
    static constexpr int kImport = 1170;
    static constexpr int kReset = 1021;
    static constexpr UINT_PTR kTimer = 3;
    // The radio button of each colour target, in file order.
    static const std::array<int, ColorSettingsFile::ColourCount> kTargetRadios;

    // The colours as the dialog applies them; the light colours and fog are
    // RGB (alpha as the file packs it), the others carry their alpha.
    static NiColorA ReadTarget(ColorSettingsFile::Colour target);
    static void WriteTarget(ColorSettingsFile::Colour target, const NiColorA& colour);
    // The master light's angles in whole degrees; false without a master light.
    static bool ReadLightAngles(int32_t& direction, int32_t& pitch);
    static void WriteLightAngles(int32_t direction, int32_t pitch);

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    ColorSettingsFile::Colour SelectedTarget() const;
    void Apply();
    void ReadBack();
    void ShowShadowStrength();
    void ShadowTyped();
    void ChooseColor();
    void Reset();
    bool Export();
    bool Import();
    bool LightOnly() const;

    std::array<NiColorA, ColorSettingsFile::ColourCount> m_saved{};
    int32_t m_savedDirection = 0;
    int32_t m_savedPitch = 0;
    COLORREF m_chooserColor = 0;
    std::array<COLORREF, 16> m_customColors{};
    std::array<BYTE, 3> m_current{};
};

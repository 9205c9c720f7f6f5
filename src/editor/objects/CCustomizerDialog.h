#pragma once
// Edits the look of the object selected in the game: the colours of its base
// texture, texture layers and fur, its textures, life count, glossiness, fur
// length, morph state and scale, its attachments and its bone scalings. It
// follows the selection every 51 ms and writes its sliders straight into the
// object's variables, only into variables the object already has.

#include "core/Strings.h"
#include "editor/ResourceDialog.h"
#include "platform/gdi/Gdi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GameObject;
class ObjectPreview;
class ObjectPreviewHost;
class IDirect3DSurface9;
class IDirect3DTexture9;

class CCustomizerDialog final : public ResourceDialog<CCustomizerDialog>
{
public:
    static constexpr WORD kResource = 114;
    static constexpr std::array<int, 3> kColourSliders = {1004, 1005, 1006};
    static constexpr std::array<int, 3> kColourTexts = {1007, 1008, 1009};
    static constexpr int kSwatch = 1011;
    // The radio buttons in the order of their colour variables.
    static constexpr std::array<int, 5> kColourButtons = {1126, 1127, 1128, 1129, 1283};
    static constexpr int kBase = 1126;
    static constexpr int kFur = 1283;
    static constexpr int kColourReset = 1021;
    static constexpr int kTextures = 1088;
    static constexpr int kTextureReset = 1045;
    static constexpr int kFurTextures = 1089;
    static constexpr int kFurTextureReset = 1046;
    static constexpr int kLife = 1119;
    static constexpr int kLifeText = 1120;
    static constexpr int kGloss = 1125;
    static constexpr int kGlossText = 1131;
    static constexpr int kGlossReset = 1132;
    static constexpr int kFurLength = 1183;
    static constexpr int kFurLengthText = 1270;
    static constexpr int kFurLengthReset = 1170;
    static constexpr int kMorphStates = 1307;
    static constexpr int kMorphScale = 1308;
    static constexpr int kMorphScaleText = 1309;
    static constexpr int kCandidates = 1053;
    static constexpr int kModelAttachments = 1082;
    static constexpr int kAttachments = 1083;
    static constexpr int kSelectAttachment = 1130;
    static constexpr int kBones = 1087;
    static constexpr int kBoneScale = 1080;
    static constexpr int kBoneScaleText = 1090;
    static constexpr int kBoneReset = 1035;
    static constexpr int kBoneResetAll = 1091;
    static constexpr int kBoneFilter = 1122;
    static constexpr int kShowPreview = 1124;
    static constexpr UINT_PTR kTrackTimer = 0;
    static constexpr UINT kTrackPeriod = 51;
    static constexpr UINT_PTR kTextureTimer = 1;
    static constexpr UINT kTexturePeriod = 500;
    static constexpr UINT_PTR kPreviewTimer = 2;
    static constexpr UINT kPreviewPeriod = 25;
    static constexpr uint32_t kPreviewSize = 256;
    static constexpr uint32_t kNoPoll = 0xFFFFFFFF;

    // The scale of a bone; 1.0 when the object, either list or the name is missing.
    static float GetBoneScale(const GameObject& object, const String& bone);
    // Bone scales are sparse: 1.0 removes the bone's entry. Nothing without
    // all three bone variables.
    static void SetBoneScale(GameObject& object, const String& bone, float scale);

    CCustomizerDialog();
    ~CCustomizerDialog() override;
    // What the preview draws with and where the bones' graphic is found; the
    // composition root sets the graphic system. Without one there is no preview.
    static void SetGraphicsHost(ObjectPreviewHost* host) { s_graphicsHost = host; }
    // The "Preview" pop-up window, null before the dialog is made.
    HWND GetPreviewWindow() const { return m_previewWindow; }
    bool HasPreview() const { return m_preview != nullptr; }
    ObjectPreview* GetPreview() const { return m_preview.get(); }

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnDestroy(WPARAM wParam, LPARAM lParam) override;
    int OnTimer(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void TrackSelection();
    void ShowObject(GameObject& object);
    void PaintSwatch();
    void SetCaption(uint32_t id);
    // The variable of the colour button that is on.
    int ColourButton() const;
    void SwitchColourButton(int button);
    void ApplyColour();
    void ReadColour();
    void SetColourSliders(int red, int green, int blue);
    void FillTextureList(int list, uint32_t variableKind);
    void OnSlider(int control);
    void ChooseColour();
    void SetTextureIndex(bool fur, int32_t index);
    void SetMorphState();
    void FillAttachmentCandidates();
    void FillModelAttachments(const GameObject& object);
    void RefreshAttachmentList(const GameObject& object);
    void OnAttachmentChosen();
    void RemoveChosenAttachment();
    void SelectLayerAttachment(uint32_t layer);
    void AttachCandidate(int list);
    void FillBoneList(const GameObject& object);
    const String* ChosenBone() const;
    void ShowBoneScale();
    void ResetBones(bool all);
    void CreatePreview();
    void ShowPreviewObject(uint32_t id);
    // Renders the object, copies the target into system memory and paints
    // it into the preview window; any failing step ends the tick.
    void PaintPreview();
    bool CopyPreviewTarget(IDirect3DSurface9*& copy);
    void ReleasePreview();

    std::vector<std::unique_ptr<String>> m_boneNames;
    std::array<COLORREF, 16> m_customColours{};
    uint32_t m_selectedId = kNoPoll;
    bool m_boneFilter = false;
    std::unique_ptr<ObjectPreview> m_preview;
    // The render target's copy in system memory, made on first use and again
    // when the target's size or format changed.
    IDirect3DTexture9* m_previewCopy = nullptr;
    HWND m_previewWindow = nullptr;
    WNDPROC m_previousProcedure = nullptr;

    static inline ObjectPreviewHost* s_graphicsHost = nullptr;
};

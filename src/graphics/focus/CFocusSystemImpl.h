#pragma once
// The focus display: a bobbing arrow above the focused object, the focus
// texture projected onto the ground under it (or under the selected terrain
// cell), the highlight of the focused or hovered object, and in build mode the
// influence areas of the focused object and of the others of its kind as
// coloured ground areas. Game code tells it what is focused and which texture
// to show; the graphic system starts it and runs its frame steps.

#include "core/Strings.h"
#include "engine/main/math/NiColor.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/focus/AreaGeometry.h"
#include "graphics/focus/FocusColours.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/focus/LayerGeometry.h"
#include "objects/GameObjectPtr.h"
#include "park/ui/FocusSystem.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct EventData;
class GroundViewerLink;

class CFocusSystemImpl : public FocusSystemLink, public FocusSystem
{
public:
    // Bits of the focus flags.
    static constexpr uint32_t kArrowVisible = 0x1;
    static constexpr uint32_t kShowArea = 0x2;
    static constexpr uint32_t kHighlightFocused = 0x4;
    // Triangles of the layer geometries per ground tile.
    static constexpr uint32_t kLayerTrianglesPerTile = 1024;
    static constexpr uint32_t kAreaTrianglesPerTile = 2048;

    CFocusSystemImpl() = default;
    ~CFocusSystemImpl() override;
    CFocusSystemImpl(const CFocusSystemImpl&) = delete;
    CFocusSystemImpl& operator=(const CFocusSystemImpl&) = delete;

    // The ground viewer gives the grid size and the ground; may be null.
    void SetGroundViewer(GroundViewerLink* ground) { m_pkGround = ground; }

    bool Initialize() override;
    void Shutdown() override;

    bool SetFocus(uint32_t id, uint32_t flags) override;
    bool SetFocusList(const std::vector<uint32_t>& ids, uint32_t flags) override;
    void ClearFocus() override;
    void SetFocusTexture(const WString& name, bool masked) override;
    void SetArrowColor(const NiColorA& color) override;
    void UpdateArrow(float time) override;
    void SetArrowShadowPass(bool on);
    void SelectCell(int32_t index) override;
    void ClearCellSelection() override;
    void StartAreaVisualisation() override;
    void StopAreaVisualisation() override;
    bool UpdateAreaVisualisation(const EventData& event);
    // Replaces the layer geometries for a ground of n tiles a side.
    void ResizeLayers(uint32_t tilesPerSide) override;
    // Objects shown while the area visualisation runs.
    void AddBorderObject(GameObjectPtr object, GraphicObject* graphic);

    void SetHoveredId(uint32_t id) { m_uiHoveredId = id; }
    uint32_t GetHoveredId() const { return m_uiHoveredId; }
    bool IsHighlightFocused() const { return m_bHighlightFocused; }
    bool IsArrowVisible() const { return m_bArrowVisible; }
    bool GetShowAreaFlag() const { return m_bShowAreaFlag; }
    const WString& GetTextureName() const { return m_kTextureName; }
    bool IsMaskedTexture() const { return m_bMaskedTexture; }
    LayerGeometry* GetLayer() const { return m_spLayer; }
    AreaGeometry* GetOwnArea() const { return m_pkOwnArea.get(); }
    AreaGeometry* GetOthersArea() const { return m_pkOthersArea.get(); }
    AreaGeometry* GetExtraArea() const { return m_pkExtraArea.get(); }
    void SetDrawExtraArea(bool on) { m_bDrawExtraArea = on; }
    bool IsAreaActive() const { return m_bAreaActive; }
    const NiColor& GetSelectionColor() const { return m_kColours.selection; }
    const NiColor& GetHighlightColor() const { return m_kColours.highlight; }
    float GetObjectsPerLength() const { return m_fObjectsPerLength; }
    float GetSpeedFactor() const { return m_fSpeedFactor; }
    float GetHeightOffset() const { return m_fHeightOffset; }

    // The graphic system's frame steps.
    const std::vector<uint32_t>& GetFocusList() const override { return m_kFocusList; }
    uint32_t GetFirstSelectedId() const override
    {
        return m_kFocusList.empty() ? 0 : m_kFocusList.front();
    }
    void SetLayerGround(NiNode* ground) override;
    void SetShadowPass(bool on) override { SetArrowShadowPass(on); }
    void SetDepthPass(bool on) override { SetArrowShadowPass(on); }
    void Update(NiCamera& camera, float time) override;
    void DrawInfluenceBorders(NiCamera& camera) override;
    void DrawLayers(NiCamera& camera) override;
    void DrawArrow(NiCamera& camera) override;
    void DrawSelectionHighlight(NiCamera& camera, bool hovered) override;
    bool ReapplyShaders() override;
    bool DrawLayerGeometry(const GraphicsCoreLink::LayerRequest& request) override;

    // What a removed object asks of the focus.
    std::vector<uint32_t> GetFocusedIds() const override { return m_kFocusList; }
    void ReleaseFocus() override { ClearFocus(); }

    // The centre of the object's influence square, kept inside the terrain.
    static NiPoint3 GetInfluenceCentre(GameObjectPtr object);

protected:
    // The data the display is made of; tests give their own.
    virtual GraphicObjectPtr CreateArrowGraphic();
    virtual GameObjectPtr FindSettingsRecord();
    // True when the texture is available; texture is null for an entry without one.
    virtual bool LoadFocusTexture(const WString& folder, const WString& name,
                                  NiTexturePtr& texture);
    virtual void UnloadFocusTexture(const WString& folder, const WString& name);

private:
    bool InitializeFocusArrow();
    bool ReadIniData();
    void PlaceLayer();
    uint16_t GroundTilesPerSide() const;
    void AddInfluenceArea(AreaGeometry& area, GameObjectPtr object, bool ownPlace);

    GraphicObjectPtr m_spArrow;
    std::vector<uint32_t> m_kFocusList;
    LayerGeometryPtr m_spLayer;
    WString m_kTextureName;
    WString m_kTextureFolder = u"cursor";
    uint32_t m_uiHoveredId = 0;
    std::vector<std::pair<GameObjectPtr, GraphicObjectPtr>> m_kBorderObjects;
    float m_fObjectsPerLength = 0.001f;
    float m_fSpeedFactor = 1000.0f;
    float m_fHeightOffset = 100.0f;
    bool m_bHighlightFocused = false;
    bool m_bArrowVisible = true;
    bool m_bArrowShadowPass = false;
    bool m_bMaskedTexture = true;
    FocusColours m_kColours{{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    std::unique_ptr<AreaGeometry> m_pkOwnArea;
    std::unique_ptr<AreaGeometry> m_pkOthersArea;
    bool m_bAreaActive = false;
    bool m_bShowAreaFlag = false;
    std::unique_ptr<AreaGeometry> m_pkExtraArea;
    bool m_bDrawExtraArea = false;
    bool m_bCellSelected = false;
    GroundViewerLink* m_pkGround = nullptr;
    NiNodePtr m_spLayerGround;
    // Ground patches of the indications, reused from frame to frame.
    std::vector<LayerGeometryPtr> m_kIndicationLayers;
    size_t m_uiIndicationLayersUsed = 0;
};

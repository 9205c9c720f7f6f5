#pragma once
// Coloured outlines around the focused objects and the object under the
// cursor: the objects are drawn in solid colours into a mask (focused red,
// hovered green), an edge filter pair extracts their outlines into a work
// texture, an optional blur softens them, and a full-screen quad maps the two
// mask colours to the selection and highlight colours over the back buffer.

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphics/effects/EdgeFilterEffect.h"
#include "graphics/effects/GaussianFilterEffect.h"
#include "graphics/focus/FocusColours.h"
#include "graphics/focus/HighlightLink.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <memory>
#include <utility>

class CFocusSystemImpl;
class NiCamera;
class NiDX9Renderer;

class HighlightVisualisation : public HighlightLink
{
public:
    HighlightVisualisation() = default;
    // Releases its references, then RemoveInstance when it is the current instance.
    ~HighlightVisualisation() override;
    HighlightVisualisation(const HighlightVisualisation&) = delete;
    HighlightVisualisation& operator=(const HighlightVisualisation&) = delete;

    // The focus display whose objects and flags it outlines; without one it outlines nothing.
    void SetFocus(const CFocusSystemImpl* focus) { m_pkFocus = focus; }

    // The "focus" record's outline keys; false without the record or with an
    // unreadable colour.
    bool LoadSettings();
    bool Initialize() override;
    void SetEnabled(bool on) override { m_bEnabled = on; }
    void Release() override;
    bool IsNeeded() const;
    // Draws the outlined objects into the mask and runs the filters.
    void RenderMask();
    // Draws the focused objects (while they are highlighted) in red and then
    // the hovered one in green, each once; true when anything was drawn.
    bool DrawMaskObjects(NiCamera& camera);
    // Draws the outlines over the back buffer when something was drawn.
    void Composite();

    // The mask size: the back buffer's, halved unless full size, in powers of two.
    static std::pair<uint32_t, uint32_t> TargetSize(uint32_t width, uint32_t height, bool fullSize);
    // Takes the current instance out of the singleton registry and forgets it.
    static void RemoveInstance();

    bool IsEnabled() const { return m_bEnabled; }
    bool WasDrawn() const { return m_bDrawn; }
    bool IsFullSizeBuffer() const { return m_kOutline.fullSizeBuffer; }
    bool IsBlurOutline() const { return m_kOutline.blur; }
    float GetOutlineSize() const { return m_kOutline.size; }
    uint16_t GetOutlineKernel() const { return m_kOutline.kernel; }
    const NiColor& GetSelectionColor() const { return m_kColours.selection; }
    const NiColor& GetHighlightColor() const { return m_kColours.highlight; }
    NiRenderedTexture* GetMaskTarget() const { return m_spMaskTarget; }
    NiRenderedTexture* GetWorkTarget() const { return m_spWorkTarget; }
    EdgeFilterEffect* GetEdgeFilter(bool vertical) const
    {
        return (vertical ? m_pkEdgeV : m_pkEdgeH).get();
    }
    GaussianFilterEffect* GetBlurFilter(bool vertical) const
    {
        return (vertical ? m_pkBlurV : m_pkBlurH).get();
    }

protected:
    virtual GameObjectPtr FindSettingsRecord();
    // Draws one object in its highlight shaders in the mask colour; true when drawn.
    virtual bool DrawOutlined(uint32_t id, const NiColor& maskColour, NiCamera& camera);

private:
    // How the outline is drawn, as the "focus" record sets it.
    struct OutlineSettings
    {
        bool fullSizeBuffer = true;
        bool blur = true;
        float size = 1.0f;
        uint16_t kernel = 3;
    };

    void RunFilter(FilterEffect& filter, NiRenderedTexture* input, NiRenderedTexture* target,
                   const NiCamera& camera);

    bool m_bEnabled = true;
    NiRefPtr<NiScreenSpaceCamera> m_spScreenCamera;
    NiRefPtr<NiScreenGeometry> m_spScreenQuad;
    NiRenderedTexturePtr m_spMaskTarget;
    NiRenderedTexturePtr m_spWorkTarget;
    bool m_bDrawn = false;
    OutlineSettings m_kOutline;
    std::unique_ptr<GaussianFilterEffect> m_pkBlurH;
    std::unique_ptr<GaussianFilterEffect> m_pkBlurV;
    std::unique_ptr<EdgeFilterEffect> m_pkEdgeH;
    std::unique_ptr<EdgeFilterEffect> m_pkEdgeV;
    FocusColours m_kColours{{1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f}};
    NiDX9Renderer* m_pkRenderer = nullptr;
    const CFocusSystemImpl* m_pkFocus = nullptr;
};

HighlightVisualisation& HIGHLIGHTVISUALISATION();

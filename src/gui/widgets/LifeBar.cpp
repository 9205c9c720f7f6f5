/*
 * Turns a value from 0 to 1 into the shown widths of a fill and a frame picture. SetFrame records
 * the frame's pixel size and texel extent, and later resizes of both pictures are scaled from
 * those numbers. SetValue clamps and stores the ratio, then UpdateBars applies it, which has an
 * effect only once both pictures are set. The tooltip reads the same stored ratio.
 */
#include "gui/widgets/LifeBar.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "graphics/gui/GuiTexture.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"

#include <algorithm>

namespace gui {

LifeBar::LifeBar(Container* parent, bool showValueTooltip)
    : Container(KindOf(WidgetKind::LifeBar), parent), m_showValueTooltip(showValueTooltip)
{
    if (parent)
    {
        SetLayoutName(parent->GetLayoutName());
    }
}

void LifeBar::Adopt(Picture*& slot, Picture* picture)
{
    slot = picture;
    AdoptChild(picture, false);
}

void LifeBar::SetFill(Picture* picture)
{
    if (picture)
    {
        Adopt(m_fill, picture);
    }
}

void LifeBar::SetFrame(Picture* picture)
{
    if (!picture)
    {
        return;
    }
    Adopt(m_frame, picture);
    picture->SetVisible(true);
    m_fullWidth = picture->GetPixelWidth();
    m_fullHeight = picture->GetPixelHeight();
    if (const GuiRect* texels = picture->GetUVRect())
    {
        m_textureTop = texels->top;
        m_textureBottom = texels->bottom;
        m_fullTextureWidth = texels->right - texels->left;
    }
}

void LifeBar::LoadTextures()
{
    for (const Picture* picture : {m_fill, m_frame})
    {
        GuiTexture* texture = picture ? picture->GetTexture() : nullptr;
        if (texture && !texture->IsValid())
        {
            texture->Reload();
        }
    }
}

void LifeBar::SetFrameVisible(bool visible)
{
    if (m_frame)
    {
        m_frame->SetVisible(visible);
    }
}

void LifeBar::SetValue(float value, bool refreshTooltip)
{
    // Clamped so that a resize cannot exceed the full width or go negative: 1.3 is stored as 1 and
    // -0.2 as 0.
    m_fillRatio = value <= 0.0f ? 0.0f : (value >= 1.0f ? 1.0f : value);
    UpdateBars();
    if (m_showValueTooltip && refreshTooltip)
    {
        UpdateTooltip();
    }
}

// Scales pixels and texels by the same ratio, so the image is cut off and not squeezed. With a
// full width of 200 pixels, 100 texels and a ratio of 0.25, the picture gets 50 pixels showing 25
// texels.
void LifeBar::ResizePicture(Picture* picture, float ratio) const
{
    picture->SetPixelSize(static_cast<int32_t>(static_cast<float>(m_fullWidth) * ratio),
                          m_fullHeight, true);
    picture->SetUVRect(0, m_textureTop,
                       static_cast<int32_t>(static_cast<float>(m_fullTextureWidth) * ratio),
                       m_textureBottom);
}

void LifeBar::UpdateBars()
{
    if (!m_fill || !m_frame)
    {
        return;
    }
    ResizePicture(m_fill, m_fillRatio);
    ResizePicture(m_frame, frameRatio);
}

void LifeBar::UpdateTooltip()
{
    LanguageImpl& language = LANGUAGE();
    // The selected folder is state of the shared language object, so it is put back after the
    // lookup.
    const WString section = language.GetCurrentFolderName();
    language.SelectFolder(u"global");
    const char16_t* key = m_frame ? u"lifebarred" : m_fill ? u"lifebargreen" : u"";
    // The cast truncates: a ratio of 0.999 reads 99, and 100 appears only for a full bar.
    const auto percent = static_cast<int32_t>(m_fillRatio * 100.0f);
    SetTooltip(SubstituteTextParameters(language, key, int64_t{percent}));
    language.SelectFolder(section);
}

LifeBar* LifeBar::Clone() const
{
    auto* clone = new LifeBar(nullptr, true);
    clone->CopyRect(this, true);
    if (m_fill)
    {
        clone->SetFill(Picture::CreateFromRecord(*m_fill));
    }
    if (m_frame)
    {
        clone->SetFrame(Picture::CreateFromRecord(*m_frame));
    }
    clone->SetSizeRelative(m_sizeRelative);
    return clone;
}

void LifeBar::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_fill, m_frame);
}

} // namespace gui

/*
 * Shows a render target's device texture in a single picture by wrapping it in a texture of the
 * GUI's cache. Initialize has to run before SetTexture, which does nothing until then. SetTexture
 * does not show the view; that is left to the caller, while a press hides it.
 */
#include "gui/GuiTextureView.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderTexture.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/textures/TextureManager.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"

namespace gui {
namespace {

constexpr int32_t kViewFadeTicks = 13;

} // namespace

GuiTextureView::GuiTextureView() : Container(KindOf(WidgetKind::Container), nullptr)
{
    // The singleton registry deletes the view, never a parent.
    SetAutoDelete(false);
}

GuiTextureView::~GuiTextureView()
{
    ReleaseTexture();
}

// Gives back the view's reference and clears the pointer, so a second call does nothing. Without a
// texture manager the pointer is just dropped.
void GuiTextureView::ReleaseTexture()
{
    TextureManager* textures = GUIGRAPHICS().textures;
    if (m_texture && textures)
    {
        textures->ReleaseTexture(m_texture);
    }
    m_texture = nullptr;
}

bool GuiTextureView::Initialize()
{
    // Parentless, the view takes the whole screen.
    RefreshLayout();
    // The picture is made as a child of the view, which keeps a plain pointer that ChildRemoved
    // clears.
    m_picture = new Picture(this);
    m_picture->SetRelativeRect(0.7f, 0.01f, 0.29f, 0.29f, true);
    Component::AttachShowHideControllers(this, 1.0f, kViewFadeTicks, kViewFadeTicks);
    Update();
    AddHandler(EventOf(GuiEvent::Press), [this] { Hide(); });
    SetInitialised(true);
    return true;
}

// A null texture leaves the current one on show.
void GuiTextureView::SetTexture(const GuiRenderTexture* texture)
{
    if (!IsInitialised() || !texture)
    {
        return;
    }
    IDirect3DTexture9* device = texture->GetDeviceTexture();
    // The previous wrapper is given back first, since m_texture is about to be overwritten and its
    // reference would be lost.
    ReleaseTexture();
    TextureManager* textures = GUIGRAPHICS().textures;
    m_texture = textures ? textures->CreateTexture() : nullptr;
    if (m_texture && m_picture)
    {
        m_texture->Wrap(device);
        m_picture->SetTexture(m_texture, 1.0f, 1.0f);
    }
}

void GuiTextureView::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_picture);
}

} // namespace gui

/*
 * Dresses item buttons with pictures, animations and captions drawn from three pools, and reads
 * the textures and proportions this needs from template pictures. Dress takes its parts through
 * PreparePooledPart, which strips whatever a part kept from its last use, and then attaches them
 * to the button. Rewind makes the parts of all three pools available again, so buttons dressed
 * earlier should no longer be relied on after it. LookOfTemplates supplies the look that Dress and
 * PlacePlaceholders read.
 */
#include "tradescreens/items/ItemButtonDressing.h"

#include "app/Application.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/Container.h"
#include "gui/IGuiApplication.h"
#include "gui/animation/Animation.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "screens/GameIcons.h"
#include "tradescreens/items/GuiItem.h"

namespace {

// The icon folder below the first cast folder's "menu\icon".
WString ItemIconPath(std::u16string_view icon)
{
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    // Without an application or a cast folder the root is empty and the path starts at
    // "\menu\icon\".
    const WString root = application && !application->GetCastFolders().empty()
                             ? application->GetCastFolders().front()
                             : WString();
    return root + u"\\menu\\icon\\" + WString(icon);
}

template <typename Widget> Widget* TakeItemPart(gui::ObjectPool<Widget>& pool)
{
    Widget* widget = pool.Acquire();
    PreparePooledPart(*widget);
    return widget;
}

bool IsDeveloperItemCaption()
{
    const Application* application = GetApplication();
    return application && application->IsDeveloperMode();
}

void ShowTemplateTexture(gui::Picture& picture, GuiTexture* texture, float width, float height)
{
    picture.SetTexture(texture, width, height);
    picture.SetQuadPosition(0.0f, 0.0f);
}

} // namespace

ItemButtonDressing::ItemButtonDressing(size_t blockSize)
    : m_pictures(blockSize), m_animations(blockSize), m_texts(blockSize)
{
}

ItemButtonDressing::~ItemButtonDressing() = default;

void ItemButtonDressing::Rewind()
{
    m_pictures.Rewind();
    m_animations.Rewind();
    m_texts.Rewind();
}

bool ItemButtonDressing::Dress(GuiItem& button, std::u16string_view name,
                               const ItemButtonLook& look, std::u16string_view tooltip)
{
    // The button's own icon name wins over the name passed in. The folder built here serves only
    // the search for animation frames; the still icon below works out its own folder and file.
    const WString iconPath = ItemIconPath(button.iconName.empty() ? name : button.iconName);
    gui::Picture* icon = TakeItemPart(m_pictures);
    gui::Picture* highlight = TakeItemPart(m_pictures);
    gui::Text* caption = TakeItemPart(m_texts);
    const bool animated = gui::Animation::HasFrames(iconPath, button.recordName);
    if (animated)
    {
        // An animated button carries two pictures: the template texture as its shared picture and
        // the animation as its main one.
        ShowTemplateTexture(*icon, look.texture.Get(), look.quadWidth, look.quadHeight);
        button.SetSharedPicture(icon);
        gui::Animation* animation = TakeItemPart(m_animations);
        animation->LoadFrames(iconPath, button.recordName);
        button.SetPicture(animation);
        animation->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    }
    else
    {
        WString file = button.recordName;
        WString folder = button.folderName;
        if (!button.iconName.empty())
        {
            // The icon name is split at its last backslash: "a\b\c" gives folder "a\b" and file
            // "c", while a plain "c" gives an empty folder. Without an icon name the record's own
            // folder and name are used.
            const size_t split = button.iconName.rfind(u'\\');
            file = split == WString::npos ? button.iconName : button.iconName.substr(split + 1);
            folder = split == WString::npos ? WString() : button.iconName.substr(0, split);
        }
        // The pooled icon is passed in to be filled. If no picture can be made it still gets the
        // template texture, so the button never ends up without an icon.
        if (!CreatePictureAt(icon, file, folder, nullptr, nullptr, u"icon"))
        {
            ShowTemplateTexture(*icon, look.texture.Get(), look.quadWidth, look.quadHeight);
        }
        button.SetPicture(icon);
    }
    icon->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);

    ShowTemplateTexture(*highlight, look.selectionTexture.Get(), look.selectionQuadWidth,
                        look.selectionQuadHeight);
    // The highlight starts hidden and stays reachable through selectionOverlay, which is how a
    // selection can show it later.
    highlight->SetVisible(false);
    highlight->SetParent(&button, false, true, false, false);
    const gui::RelativeRect& rect = look.selectionRect;
    highlight->SetRelativeRect(rect[0], rect[1], rect[2], rect[3], true);
    button.selectionOverlay = highlight;
    button.SetTooltip(button.GetTextIn(tooltip));

    const bool namesRecord = IsDeveloperItemCaption();
    // Outside developer mode the caption is still attached, but with an empty text.
    caption->SetText(namesRecord ? button.recordName : WString(), false);
    caption->SetNamesRecord(namesRecord);
    caption->SetColor(0.0f, 0.0f, 0.0f, 1.0f, true);
    button.SetCaptionText(caption);
    caption->SetAlignment(kAlignCenter | kAlignBottom);
    caption->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    // The caption is hidden on an animated button, even in developer mode.
    caption->SetVisible(!animated);
    return animated;
}

void ItemButtonDressing::PlacePlaceholders(const std::function<GuiItem*()>& take,
                                           const ItemButtonLook& look, gui::Container& grid,
                                           size_t count)
{
    for (size_t n = 0; n < count; ++n)
    {
        // A button from the pool may still carry parts of an earlier use, so it is reset before it
        // gets its picture.
        GuiItem* button = take();
        button->Reset();
        gui::Picture* icon = TakeItemPart(m_pictures);
        ShowTemplateTexture(*icon, look.texture.Get(), look.quadWidth, look.quadHeight);
        button->SetPicture(icon);
        button->SetName(u"test");
        button->SetColor(0.5f, 0.5f, 0.5f, 0.0f, true);
        grid.AddComponentInTable(button, false, false);
        icon->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    }
    // The layout is refreshed once after all buttons are in, not once for each of them.
    grid.RefreshLayout();
}

void PreparePooledPart(gui::Component& part)
{
    // A pooled part may still hang on the button or grid of its last use. It has to leave that
    // parent's list before the parent pointer is cleared, since the pointer is what finds the
    // list. Without automatic deletion, the part's memory stays with the pool.
    part.DeleteControllers();
    if (gui::Container* parent = part.GetParent())
    {
        parent->RemoveComponent(&part);
    }
    part.ClearParent();
    part.SetAutoDelete(false);
    part.SetVisible(true);
}

gui::RelativeRect RectWithin(const gui::Component& inner, const gui::Component& outer)
{
    const float width = static_cast<float>(outer.GetPixelWidth());
    const float height = static_cast<float>(outer.GetPixelHeight());
    // Guards the divisions below against an outer rectangle with no width or height.
    if (width < 1.0f || height < 1.0f)
    {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    // With outer at (100, 50) sized 200 by 100 and inner at (110, 60) sized 180 by 80, the result
    // is 0.05, 0.1, 0.9, 0.8. An inner rectangle that starts left of or above the outer one gives
    // negative offsets.
    return {static_cast<float>(inner.GetPixelX() - outer.GetPixelX()) / width,
            static_cast<float>(inner.GetPixelY() - outer.GetPixelY()) / height,
            static_cast<float>(inner.GetPixelWidth()) / width,
            static_cast<float>(inner.GetPixelHeight()) / height};
}

ItemButtonLook LookOfTemplates(const gui::Picture& cell, const gui::Picture& selection)
{
    ItemButtonLook look;
    look.texture = HeldTexture(cell.GetTexture());
    look.quadWidth = cell.GetQuadScaleX();
    look.quadHeight = cell.GetQuadScaleY();
    look.selectionTexture = HeldTexture(selection.GetTexture());
    look.selectionQuadWidth = selection.GetQuadScaleX();
    look.selectionQuadHeight = selection.GetQuadScaleY();
    look.selectionRect = RectWithin(selection, cell);
    return look;
}

void AdoptItemPartCopy(gui::Component& copy, const gui::Component& source, gui::Container& parent)
{
    copy.SetPixelRect(source.GetPixelX(), source.GetPixelY(), source.GetPixelWidth(),
                      source.GetPixelHeight(), false);
    // Unlike the pooled parts, this copy belongs to its parent, so the caller must not delete it
    // as well.
    copy.SetAutoDelete(true);
    copy.SetVisible(true);
    copy.SetParent(&parent, false, true, true, true);
}

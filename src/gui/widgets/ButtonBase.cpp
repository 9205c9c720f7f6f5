#include "gui/widgets/ButtonBase.h"

#include "graphics/gui/GuiRenderer.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Text.h"

#include <algorithm>

namespace gui {
namespace {

constexpr int32_t kButtonReturnKey = 13;

} // namespace

ButtonBase::ButtonBase(Container* parent, int32_t stateCount, int32_t kind)
    : Container(kind, parent), m_statePictures(static_cast<size_t>(stateCount), nullptr),
      m_stateCaptions(static_cast<size_t>(stateCount), nullptr), m_stateCount(stateCount)
{
}

ButtonBase::~ButtonBase()
{
    if (Manager* manager = Manager::Find())
    {
        manager->UnregisterNamedWidget(this);
    }
}

void ButtonBase::Adopt(Component* part)
{
    // One part may fill several state slots: taking it out of this button again to
    // adopt it anew would empty the slots that already hold it.
    if (!IsChild(part))
    {
        AdoptChild(part, false);
    }
}

void ButtonBase::SetPicture(Component* picture)
{
    if (!picture)
    {
        return;
    }
    Adopt(picture);
    std::fill(m_statePictures.begin(), m_statePictures.end(), picture);
}

void ButtonBase::SetSharedPicture(Component* picture)
{
    if (!picture)
    {
        return;
    }
    Adopt(picture);
    m_sharedPicture = picture;
}

Component* ButtonBase::GetStatePicture(int32_t index) const
{
    return index >= 0 && index < m_stateCount ? m_statePictures[static_cast<size_t>(index)]
                                              : nullptr;
}

Text* ButtonBase::GetStateCaption(int32_t index) const
{
    return index >= 0 && index < m_stateCount ? m_stateCaptions[static_cast<size_t>(index)]
                                              : nullptr;
}

void ButtonBase::SetCaptionText(Text* text)
{
    if (!text)
    {
        return;
    }
    Adopt(text);
    text->SetAlignment(kAlignCenter | kAlignVCenter);
    text->RefreshLayout();
    std::fill(m_stateCaptions.begin(), m_stateCaptions.end(), text);
    if (!GetTextKey().empty())
    {
        text->SetText(GetTextKey(), true);
    }
}

void ButtonBase::SetStatePicture(int32_t index, Component* picture)
{
    if (!picture || index < 0 || index >= m_stateCount)
    {
        return;
    }
    Adopt(picture);
    m_statePictures[static_cast<size_t>(index)] = picture;
}

void ButtonBase::SetStateCaption(int32_t index, Text* text)
{
    if (!text || index < 0 || index >= m_stateCount)
    {
        return;
    }
    Adopt(text);
    text->SetAlignment(kAlignCenter | kAlignVCenter);
    text->RefreshLayout();
    m_stateCaptions[static_cast<size_t>(index)] = text;
}

void ButtonBase::FitToCaption()
{
    const Text* caption = IsValidState() ? GetStateCaption(m_state) : nullptr;
    if (!caption)
    {
        return;
    }
    GuiRect rect;
    caption->MeasureText(rect);
    SetPixelMembers(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    UpdateRelativeRect(true);
}

void ButtonBase::AddReturnKey()
{
    AddAcceptedKey(kButtonReturnKey);
    m_hotkeys.push_back(kButtonReturnKey);
}

bool ButtonBase::IsHotkey(int32_t key) const
{
    return std::find(m_hotkeys.begin(), m_hotkeys.end(), static_cast<uint16_t>(key)) !=
           m_hotkeys.end();
}

void ButtonBase::ChildRemoved(const Component* part)
{
    if (m_sharedPicture == part)
    {
        m_sharedPicture = nullptr;
    }
    std::replace(m_statePictures.begin(), m_statePictures.end(), const_cast<Component*>(part),
                 static_cast<Component*>(nullptr));
    std::replace_if(
        m_stateCaptions.begin(), m_stateCaptions.end(),
        [part](const Text* caption) { return caption == part; }, nullptr);
}

Component* ButtonBase::HitTest(int32_t x, int32_t y)
{
    if (!IsValidState())
    {
        return nullptr;
    }
    Component* picture = GetStatePicture(m_state);
    Text* caption = GetStateCaption(m_state);
    if (m_sharedPicture && m_sharedPicture->HitTest(x, y))
    {
        return this;
    }
    if (picture && picture->HitTest(x, y))
    {
        return this;
    }
    if (caption && caption->HitTest(x, y))
    {
        return caption;
    }
    if (!m_sharedPicture && !picture && !caption)
    {
        return Component::HitTest(x, y);
    }
    return nullptr;
}

void ButtonBase::MouseOver()
{
    Manager::SelectCursor(hoverCursor, false);
    Component::MouseOver();
}

void ButtonBase::MousePressedMove()
{
    if (IsMouseOver())
    {
        Manager::SelectCursor(pressedCursor, false);
    }
    Component::MousePressedMove();
}

void ButtonBase::Draw()
{
    if (!IsVisible() || !IsValidState())
    {
        return;
    }
    DrawBackground();
    Component* picture = GetStatePicture(m_state);
    Text* caption = GetStateCaption(m_state);
    for (Component* part : {m_sharedPicture, picture, static_cast<Component*>(caption)})
    {
        if (part)
        {
            part->Draw();
        }
    }
    std::vector<const Component*> skip(m_statePictures.begin(), m_statePictures.end());
    skip.insert(skip.end(), m_stateCaptions.begin(), m_stateCaptions.end());
    skip.push_back(m_sharedPicture);
    DrawChildren(skip);
}

} // namespace gui

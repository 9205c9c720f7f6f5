#include "gui/widgets/Box.h"

#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"

namespace gui {

Box::Box(Container* parent) : Container(KindOf(WidgetKind::Box), parent) {}

void Box::SetPicture(Component* picture)
{
    if (!picture)
    {
        return;
    }
    if (picture->GetParent())
    {
        picture->SetParent(nullptr, true, false, true, true);
    }
    picture->SetParent(this, false, false, true, true);
    AddComponent(picture, false, true);
    m_picture = picture;
    picture->SetMovable(false);
}

void Box::Draw()
{
    if (!IsVisible())
    {
        return;
    }
    if (m_picture)
    {
        m_picture->Draw();
    }
    DrawChildren({m_picture});
}

void Box::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_picture);
}

} // namespace gui

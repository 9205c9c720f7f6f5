#pragma once
// A container with one picture that is always drawn first, behind the other children.

#include "gui/Container.h"

namespace gui {

class Box : public Container
{
public:
    explicit Box(Container* parent = nullptr);

    void SetPicture(Component* picture);
    Component* GetPicture() const { return m_picture; }
    void Draw() override;

protected:
    void ChildRemoved(const Component* child) override;

private:
    Component* m_picture = nullptr;
};

} // namespace gui

#pragma once
// The base of clickable widgets: a container with one picture and one caption
// per visual state, a shared picture drawn in every state, cursors for hover
// and press, and hotkeys that click the button while it has the focus.

#include "gui/Container.h"

#include <vector>

namespace gui {

class Text;

class ButtonBase : public Container
{
public:
    ButtonBase(Container* parent, int32_t stateCount, int32_t kind);
    ~ButtonBase() override;

    void SetPicture(Component* picture);
    void SetSharedPicture(Component* picture);
    Component* GetStatePicture(int32_t index) const;
    Component* GetSharedPicture() const { return m_sharedPicture; }
    Text* GetStateCaption(int32_t index) const;
    void SetCaptionText(Text* text);
    // Puts the picture or caption into one state slot only; nothing for a slot the button
    // lacks.
    void SetStatePicture(int32_t index, Component* picture);
    void SetStateCaption(int32_t index, Text* text);
    void FitToCaption();
    void AddReturnKey();

    int32_t GetState() const { return m_state; }
    int32_t GetStateCount() const { return m_stateCount; }
    bool IsHotkey(int32_t key) const;

    Component* HitTest(int32_t x, int32_t y) override;
    void MouseOver() override;
    void MousePressedMove() override;
    void Draw() override;

    int32_t hoverCursor = 3;
    int32_t pressedCursor = 4;

protected:
    bool IsValidState() const { return m_state >= 0 && m_state < m_stateCount; }
    void ChildRemoved(const Component* child) override;

    int32_t m_state = 0;

private:
    void Adopt(Component* part);

    Component* m_sharedPicture = nullptr;
    std::vector<Component*> m_statePictures;
    std::vector<Text*> m_stateCaptions;
    int32_t m_stateCount;
    std::vector<uint16_t> m_hotkeys;
};

} // namespace gui

#pragma once
// A modal message box with a one-line text field: it asks for a text and
// answers the code of the button that closed it together with the text. The
// first two buttons act only on a non-empty text.

#include "gui/dialogs/MessageBoxW.h"

namespace gui {

class EditText;

class TextEditDialog final : public MessageBoxW
{
public:
    using MessageBoxW::Show;
    explicit TextEditDialog(Container* parent = nullptr);

    bool Initialize() override;
    virtual int32_t Show(WString& text, std::u16string_view caption, std::u16string_view message,
                         int32_t code1, int32_t code2, int32_t code3, bool modal,
                         std::u16string_view section, int32_t maxLines, int32_t maxLength);
    void OnButton1() override;
    void OnButton2() override;
    void UpdateButtonStates();

    EditText* GetEditBox() const { return m_editBox; }

protected:
    void ChildRemoved(const Component* child) override;

private:
    EditText* m_editBox = nullptr;
};

} // namespace gui

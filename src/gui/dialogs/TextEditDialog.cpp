/*
 * Adds an edit field to the message box and passes its text in and out through the caller's
 * string. Initialize borrows the "messagebox" style but loads its own layout, and Show runs the
 * base steps PutTexts, ShowButtons and RunShow around filling the field. Edits feed
 * UpdateButtonStates, which enables the first two buttons only while the field holds text.
 */
#include "gui/dialogs/TextEditDialog.h"

#include "core/StringConvert.h"
#include "gui/ContainerLoad.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"

namespace gui {

TextEditDialog::TextEditDialog(Container* parent) : MessageBoxW(parent) {}

bool TextEditDialog::Initialize()
{
    SetInitialised(false);
    // With create false nothing stands in for a missing widget, so a layout lacking a button,
    // caption or text fails here.
    if (!ReadStyle(u"messagebox") || !LoadLayout(this, u"texteditdialog", true) ||
        !SetUpButtons(false) || !SetUpTexts(false))
    {
        return false;
    }
    m_editBox = static_cast<EditText*>(
        FindComponent(u"texteditbox", KindOf(WidgetKind::EditText), false, true));
    Component* back =
        FindComponent(u"texteditdialogback", KindOf(WidgetKind::Picture), false, true);
    if (!m_editBox || !back)
    {
        return false;
    }
    m_editBox->AddHandler(EventOf(GuiEvent::EditChanged), [this] { UpdateButtonStates(); });
    SetDragHandle(back);
    AttachLook();
    SetInitialised(true);
    const StdValues& look = GUISTDVALUES();
    SetTextColors(GetTextColor(), GetShadowColor());
    SetFont(WideToNarrow(look.font), look.fontSize);
    SetTextAlignment(look.textAlignmentHor, look.textAlignmentVer, look.textAlignment);
    Update();
    return true;
}

int32_t TextEditDialog::Show(WString& text, std::u16string_view caption,
                             std::u16string_view message, int32_t code1, int32_t code2,
                             int32_t code3, bool modal, std::u16string_view section,
                             int32_t maxLines, int32_t maxLength)
{
    if (!IsInitialised())
    {
        return kCancel;
    }
    SetModal(modal);
    PutTexts(caption, message, section);
    m_editBox->SetMaxLines(maxLines);
    m_editBox->SetText(text);
    m_editBox->SetCursor(static_cast<int32_t>(text.size()));
    m_editBox->UpdateCaret();
    m_editBox->maxLength = maxLength;
    m_editBox->LayoutText();
    m_editBox->UpdateCaret();
    ContentChanged();
    const std::array<int32_t, 3> codes{code1, code2, code3};
    ShowButtons(codes, section);
    for (int32_t n = 0; n < 2; ++n)
    {
        if (codes[static_cast<size_t>(n)] != kNoButton)
        {
            GetButton(n)->SetEnabled(false);
        }
    }
    m_editBox->Select();
    const int32_t answer = RunShow(codes, modal);
    // Copied back whatever the answer, so the caller has to check the code before using it;
    // non-modal, RunShow has returned before the user could type.
    text = m_editBox->GetText();
    return answer;
}

// Reached through the base click handler's virtual call, this leaves the dialog open on an empty
// field. The third button has no such override and closes it regardless.
void TextEditDialog::OnButton1()
{
    if (!m_editBox->GetText().empty())
    {
        MessageBoxW::OnButton1();
    }
}

void TextEditDialog::OnButton2()
{
    if (!m_editBox->GetText().empty())
    {
        MessageBoxW::OnButton2();
    }
}

void TextEditDialog::UpdateButtonStates()
{
    const bool enabled = !m_editBox->GetText().empty();
    for (int32_t n = 0; n < 2; ++n)
    {
        if (Button* button = GetButton(n))
        {
            button->SetEnabled(enabled);
        }
    }
}

void TextEditDialog::ChildRemoved(const Component* child)
{
    MessageBoxW::ChildRemoved(child);
    ForgetChild(child, m_editBox);
}

} // namespace gui

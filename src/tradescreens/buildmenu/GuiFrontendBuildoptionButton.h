#pragma once
// One button of the build category bar: a toggling radio button made from the
// layer's templates "<name>" and "<name>_selected" that opens the build menu
// on its category, or closes it when it already shows that category.

#include "core/Strings.h"
#include "gui/widgets/Radiobutton.h"

class GuiFrontendBuildoptions;

class GuiFrontendBuildoptionButton
{
public:
    // A button whose templates the layer lacks gets no radio button, and ignores clicks and
    // refreshes.
    GuiFrontendBuildoptionButton(GuiFrontendBuildoptions& bar, gui::RadioGroup& group,
                                 std::u16string_view buttonName, WString category);

    void OnClick();
    // Selects the button exactly when the build menu shows its category; a disabled button
    // stays disabled.
    void RefreshState();

    gui::Radiobutton* GetRadiobutton() const { return m_radio; }
    const WString& GetButtonName() const { return m_buttonName; }
    const WString& GetCategory() const { return m_category; }

private:
    GuiFrontendBuildoptions& m_bar;
    gui::Radiobutton* m_radio = nullptr;
    WString m_buttonName;
    WString m_category;
};

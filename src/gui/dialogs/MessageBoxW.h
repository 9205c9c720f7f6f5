#pragma once
// The toolkit's message box: a window built from the layout "messagebox" with
// a caption, a text and up to three buttons labelled from a fixed set of
// answers or three free labels. Shown modally it returns the answer of the
// button that closed it. It speaks its text when the language has a voice for it.

#include "gui/widgets/Window.h"

#include <array>

namespace gui {

class Button;
class Text;

class MessageBoxW : public Window
{
public:
    using Window::Show;
    // Answer codes, also the button codes callers pass.
    enum Answer : int32_t
    {
        kOk = 0,
        kIgnore = 1,
        kCancel = 2,
        kYes = 3,
        kNo = 4,
        kRetry = 5,
        kAbort = 6,
        kNext = 7,
        kLabel1 = 8,
        kLabel3 = 10,
        kNoButton = 11,
    };
    static constexpr char16_t kNoTranslation[] = u"notrans";

    explicit MessageBoxW(Container* parent = nullptr);
    ~MessageBoxW() override;

    virtual bool Initialize();
    // The answer of the closing button; 11 when closed otherwise or not waited for,
    // 2 when the box was never initialised.
    virtual int32_t Show(std::u16string_view caption, std::u16string_view text, int32_t code1,
                         int32_t code2, int32_t code3, bool modal, std::u16string_view section);
    virtual void OnButton1() { OnButton(0); }
    virtual void OnButton2() { OnButton(1); }
    virtual void OnButton3() { OnButton(2); }
    void Hide() override;
    void SetButtonLabel(Text* caption, std::u16string_view section, int32_t code);

    Button* GetButton(int32_t index) const { return m_buttons[static_cast<size_t>(index)]; }
    Text* GetTextWidget() const { return m_textWidget; }
    Text* GetCaptionWidget() const { return m_captionWidget; }
    int32_t GetShowTicks() const { return m_showTicks; }
    int32_t GetHideTicks() const { return m_hideTicks; }

    std::array<WString, 3> labels;

protected:
    // Reads the durations and colours of the record of the data folder "menucontrollers".
    bool ReadStyle(std::u16string_view record);
    // The three buttons and their captions; with create, blank widgets stand in for missing ones.
    bool SetUpButtons(bool create);
    bool SetUpTexts(bool create);
    void AttachLook();
    // Caption and text, translated unless the section is "notrans"; a translated text speaks.
    void PutTexts(std::u16string_view caption, std::u16string_view text,
                  std::u16string_view section);
    void ShowButtons(const std::array<int32_t, 3>& codes, std::u16string_view section);
    // Shows the box; modal, the answer of the closing button.
    int32_t RunShow(const std::array<int32_t, 3>& codes, bool modal);
    const NiColorA& GetTextColor() const { return m_textColor; }
    const NiColorA& GetShadowColor() const { return m_shadowColor; }
    void ChildRemoved(const Component* child) override;

private:
    void OnButton(int32_t index);
    void PlayVoice(std::u16string_view text);

    std::array<Button*, 3> m_buttons{};
    Text* m_textWidget = nullptr;
    Text* m_captionWidget = nullptr;
    bool m_speaking = false;
    int32_t m_result = -1;
    int32_t m_showTicks = 0;
    int32_t m_hideTicks = 0;
    NiColorA m_textColor;
    NiColorA m_shadowColor;
};

} // namespace gui

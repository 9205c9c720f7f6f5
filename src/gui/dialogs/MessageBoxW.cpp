/*
 * Builds a window from the "messagebox" layout and turns a button click into an answer code.
 * Initialize has to succeed first: it reads the style record, binds the widgets and attaches the
 * controllers. Show then fills in texts and labels and hands over to RunShow, while a click
 * reaches OnButton, which stores the slot index in m_result for RunShow to map back to the
 * caller's code. Texts come from the shared LANGUAGE() object and its selected folder, so a
 * SelectFolder call has to precede the lookups.
 */
#include "gui/dialogs/MessageBoxW.h"

#include "core/LanguageImpl.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/ContainerLoad.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/KeyCodes.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

namespace gui {
namespace {

constexpr char16_t kLayout[] = u"messagebox";
// Indexed directly by answer code, so the order has to follow the Answer enum: code 5, kRetry,
// picks "Retry".
constexpr std::array<const char16_t*, 8> kAnswerKeys{u"Ok", u"Ignore", u"Cancel", u"Yes",
                                                     u"No", u"Retry",  u"Abort",  u"Next"};
constexpr std::array<const char16_t*, 3> kPlaceholders{u"Yes", u"No", u"Cancel"};

// A missing key leaves the channel at its earlier value, such as the one the constructor copied
// from StdValues; the fallback is only handed to Get for a key that HasVariable has already
// accepted.
void ReadChannel(DataRef& record, const std::string& key, float& channel, float fallback)
{
    if (record.HasVariable<float>(key))
    {
        bool found = false;
        channel = record.Get<float>(key, found, fallback);
    }
}

void ReadColor(DataRef& record, const std::string& stem, NiColorA& color, const NiColorA& fallback)
{
    ReadChannel(record, stem + "r", color.r, fallback.r);
    ReadChannel(record, stem + "g", color.g, fallback.g);
    ReadChannel(record, stem + "b", color.b, fallback.b);
    ReadChannel(record, stem + "a", color.a, fallback.a);
}

WString Translate(std::u16string_view key)
{
    return LANGUAGE().GetText(WString(key).c_str());
}

} // namespace

MessageBoxW::MessageBoxW(Container* parent) : Window(parent, KindOf(WidgetKind::MessageBox))
{
    const StdValues& values = GUISTDVALUES();
    m_textColor = values.textColor;
    m_shadowColor = values.textShadowColor;
    centreOnShow = true;
    SetModal(true);
}

MessageBoxW::~MessageBoxW() = default;

bool MessageBoxW::ReadStyle(std::u16string_view recordName)
{
    DataRef record;
    if (!record.Set(WString(recordName), u"menucontrollers"))
    {
        return false;
    }
    // Both durations are mandatory: a record lacking either makes Initialize fail, whereas missing
    // colour channels are tolerated.
    if (!StdValues::ReadMilliseconds(record, "guitimemovingin", m_showTicks) ||
        !StdValues::ReadMilliseconds(record, "guitimemovingout", m_hideTicks))
    {
        return false;
    }
    ReadColor(record, "guitextcolor", m_textColor, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    ReadColor(record, "guitextshadowcolor", m_shadowColor, NiColorA(0.0f, 0.0f, 0.0f, 0.2f));
    return true;
}

bool MessageBoxW::SetUpButtons(bool create)
{
    for (size_t n = 0; n < 3; ++n)
    {
        const WString name = u"button" + WString(1, static_cast<char16_t>(u'1' + n));
        auto* button =
            static_cast<Button*>(FindComponent(name, KindOf(WidgetKind::Button), create, true));
        auto* caption = static_cast<Text*>(
            FindComponent(name + u"text", KindOf(WidgetKind::Text), create, true));
        m_buttons[n] = button;
        if (!button || !caption)
        {
            // A box stands blank widgets in for missing ones; only a dialog insists.
            if (!create)
            {
                return false;
            }
            continue;
        }
        Component::AttachDefaultControllers(button);
        caption->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        caption->SetText(kPlaceholders[n], true);
        button->SetCaptionText(caption);
        caption->SetAlignment(caption->GetAlignment() | kAlignFit);
        // The handler calls the virtual OnButton methods instead of OnButton(n), so a derived
        // dialog can refuse a click by overriding them.
        button->AddHandler(EventOf(GuiEvent::ButtonClicked), [this, n] {
            n == 0 ? OnButton1() : n == 1 ? OnButton2() : OnButton3();
        });
    }
    return true;
}

bool MessageBoxW::SetUpTexts(bool create)
{
    const int32_t textKind = KindOf(WidgetKind::Text);
    m_textWidget = static_cast<Text*>(FindComponent(u"text", textKind, create, true));
    m_captionWidget = static_cast<Text*>(FindComponent(u"captiontext", textKind, create, true));
    if (!m_textWidget || !m_captionWidget)
    {
        return false;
    }
    const std::array<std::pair<Text*, const char16_t*>, 2> texts{
        std::pair{m_textWidget, u"This is the text."},
        std::pair{m_captionWidget, u"This is the label."}};
    for (const auto& [text, placeholder] : texts)
    {
        text->SetText(placeholder, true);
        text->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        text->SetAlignment(text == m_textWidget ? kAlignFit : kAlignCenter | kAlignVCenter);
        text->AddHandler(EventOf(GuiEvent::Press), [this] { StartDrag(); });
        text->AddHandler(EventOf(GuiEvent::Release), [this] { StopDrag(); });
        BringToFront(text);
    }
    return true;
}

void MessageBoxW::AttachLook()
{
    Component::AttachShowHideControllers(this, 0.9f, m_showTicks, m_hideTicks);
    Component::AttachModalDimControllers(this);
    Component::AttachHoverAlphaControllers(this, 0.9f);
}

bool MessageBoxW::Initialize()
{
    // Cleared first so that any early return below leaves the box unusable and Show answers
    // kCancel.
    SetInitialised(false);
    if (!ReadStyle(kLayout) || !LoadLayout(this, kLayout, false) || !SetUpButtons(true))
    {
        return false;
    }
    Component* exit = FindComponent(u"exit", KindOf(WidgetKind::Button), true, true);
    if (!exit || !SetUpTexts(true))
    {
        return false;
    }
    SetCloseButton(exit);
    Component::AttachDefaultControllers(exit);
    AttachLook();
    SetTextColors(m_textColor, m_shadowColor);
    SetInitialised(true);
    return true;
}

void MessageBoxW::PutTexts(std::u16string_view caption, std::u16string_view text,
                           std::u16string_view section)
{
    const bool translate = section != kNoTranslation;
    WString shownCaption(caption);
    WString shownText(text);
    m_speaking = false;
    if (translate)
    {
        // An empty section means the folder "messagebox" for caption and text, while
        // SetButtonLabel reads an empty section as "global".
        LANGUAGE().SelectFolder(section.empty() ? std::u16string_view(kLayout) : section);
        shownCaption = Translate(caption);
        shownText = Translate(text);
        // Passes the untranslated key, because the voice file is looked up by key in the folder
        // selected above.
        PlayVoice(text);
    }
    m_captionWidget->SetText(shownCaption, true);
    m_textWidget->SetText(shownText, true);
}

void MessageBoxW::ShowButtons(const std::array<int32_t, 3>& codes, std::u16string_view section)
{
    // Untranslated boxes still look up their button labels: "notrans" becomes an empty section,
    // which SetButtonLabel turns into "global".
    const std::u16string_view labelSection =
        section != kNoTranslation ? section : std::u16string_view();
    for (size_t n = 0; n < 3; ++n)
    {
        Button* button = m_buttons[n];
        if (!button)
        {
            continue;
        }
        // Hiding first clears what an earlier Show left; codes {kYes, kNo, kNoButton} then show
        // slots 0 and 1 only.
        button->SetVisible(false);
        if (codes[n] == kNoButton)
        {
            continue;
        }
        button->SetVisible(true);
        if (n == 0)
        {
            button->AddAcceptedKey(kKeyReturn);
        }
        else if (n == 2)
        {
            button->AddAcceptedKey(kKeyEscape);
        }
        SetButtonLabel(button->GetStateCaption(0), labelSection, codes[n]);
    }
}

// m_result is read straight after Container::Show, so the modal case depends on that call
// returning only once the box has closed. With codes {3, 4, 11} a click on the second button sets
// m_result to 1 and yields 4, kNo; closing without a button leaves -1 and yields 11.
int32_t MessageBoxW::RunShow(const std::array<int32_t, 3>& codes, bool modal)
{
    if (centreOnShow)
    {
        CenterOnScreen();
    }
    Container::Show();
    if (!modal)
    {
        m_result = -1;
        return kNoButton;
    }
    return m_result < 0 ? kNoButton : codes[static_cast<size_t>(m_result)];
}

int32_t MessageBoxW::Show(std::u16string_view caption, std::u16string_view text, int32_t code1,
                          int32_t code2, int32_t code3, bool modal, std::u16string_view section)
{
    if (!IsInitialised())
    {
        return kCancel;
    }
    SetModal(modal);
    m_result = -1;
    PutTexts(caption, text, section);
    const std::array<int32_t, 3> codes{code1, code2, code3};
    ShowButtons(codes, section);
    return RunShow(codes, modal);
}

// Codes 0 to 7 pick a fixed answer key and 8 to 10 pick labels[0] to labels[2], so code 9 uses
// labels[1]. The free labels are language keys as well, looked up in the chosen folder, and must
// be set before Show. Any other code falls back to the key "nobutton!".
void MessageBoxW::SetButtonLabel(Text* caption, std::u16string_view section, int32_t code)
{
    if (!caption)
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(section.empty() ? std::u16string_view(u"global") : section);
    WString key = u"nobutton!";
    if (code >= kOk && code <= kNext)
    {
        key = kAnswerKeys[static_cast<size_t>(code)];
    }
    else if (code >= kLabel1 && code <= kLabel3)
    {
        key = labels[static_cast<size_t>(code - kLabel1)];
    }
    caption->SetText(language.GetText(key.c_str()), true);
    // Leaves the shared language object on "messagebox" whatever section was used, so a caller
    // with a folder of its own has to select it again.
    language.SelectFolder(kLayout);
}

void MessageBoxW::OnButton(int32_t index)
{
    // Set before Hide, because RunShow reads it as soon as the modal show ends.
    m_result = index;
    static constexpr std::array kEvents{GuiEvent::MessageBoxButton1, GuiEvent::MessageBoxButton2,
                                        GuiEvent::MessageBoxButton3};
    QueueEvent(EventOf(kEvents[static_cast<size_t>(index)]));
    Hide();
}

void MessageBoxW::PlayVoice(std::u16string_view text)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    const WString& file = LANGUAGE().GetTextEntry(WString(text).c_str()).audio;
    if (!audio || !audio->IsActive() || file.empty())
    {
        return;
    }
    // Splits at the last backslash: a\b\c.wav gives folder a\b and name c.wav, and a bare c.wav
    // gives an empty folder.
    const size_t slash = file.rfind(u'\\');
    const WString folder = slash == WString::npos ? WString() : file.substr(0, slash);
    const WString name = slash == WString::npos ? file : file.substr(slash + 1);
    audio->PlaySoundFile(name, folder, AudioSystemLink::kSpeechSound, 1.0f);
    m_speaking = true;
}

void MessageBoxW::Hide()
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    // m_speaking limits this to a box that started a voice itself, so closing a silent box leaves
    // other speech running.
    if (m_speaking && audio && audio->IsSpeechPlaying())
    {
        audio->StopSpeech();
    }
    m_speaking = false;
    Window::Hide();
}

// Cached widgets are held as raw pointers; each goes through ForgetChild when a child leaves, and
// a newly cached one has to join this list.
void MessageBoxW::ChildRemoved(const Component* child)
{
    Window::ChildRemoved(child);
    ForgetChild(child, m_buttons[0], m_buttons[1], m_buttons[2], m_textWidget, m_captionWidget);
}

} // namespace gui

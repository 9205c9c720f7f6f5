// The GUI manager's dialog services: message boxes (with the system's box as
// the fallback), the load/save window, text-edit dialogs, the load bar, the
// console's look, the replay notice and the developer's test layouts.

#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/animation/ControllerSirenColor.h"
#include "gui/dialogs/Console.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/dialogs/TextEditDialog.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Text.h"
#include "platform/win32/MessageBox.h"

#include <algorithm>

namespace gui {
namespace {

// A high layer, meant to put the load bar above ordinary widgets.
constexpr int32_t kLoadBarLayer = 10000;
// Returned by ShowTextEditDialog when the dialog cannot be set up, in place of an answer code.
constexpr int32_t kEditDialogFailed = 12;
constexpr int32_t kConsoleFadeTicks = 20;
constexpr int32_t kNoticePulseTicks = 15;
// Shared by the console's background and its scroll buttons, which are drawn at 60 percent
// opacity.
const NiColorA kConsolePartColor(1.0f, 1.0f, 1.0f, 0.6f);

// The Windows box type that offers an answer code.
UINT NativeTypeOf(int32_t code)
{
    switch (code)
    {
    case MessageBoxW::kIgnore:
        return MB_ABORTRETRYIGNORE;
    case MessageBoxW::kCancel:
        return MB_OKCANCEL;
    case MessageBoxW::kYes:
    case MessageBoxW::kNo:
        return MB_YESNO;
    case MessageBoxW::kRetry:
    case MessageBoxW::kAbort:
        return MB_RETRYCANCEL;
    default:
        return MB_OK;
    }
}

// The answer code of the system box's result; any other result cancels.
int32_t AnswerOfNative(int answer)
{
    // IDCANCEL needs no row, since the fallback below already gives kCancel. The same fallback
    // covers the 0 that Windows returns when the box could not be shown.
    constexpr struct
    {
        int native;
        int32_t code;
    } kAnswers[] = {{IDOK, MessageBoxW::kOk},       {IDABORT, MessageBoxW::kAbort},
                    {IDRETRY, MessageBoxW::kRetry}, {IDIGNORE, MessageBoxW::kIgnore},
                    {IDYES, MessageBoxW::kYes},     {IDNO, MessageBoxW::kNo}};
    for (const auto& [native, code] : kAnswers)
    {
        if (native == answer)
        {
            return code;
        }
    }
    return MessageBoxW::kCancel;
}

// Logs the dialog that an unattended GUI answers without showing it.
bool AnsweredUnattended(bool unattended, std::u16string_view caption, std::u16string_view text)
{
    if (unattended)
    {
        ERRORLOG()
            .At(u"Source\\Manager", __LINE__)
            .Console(u"Unattended: dialog [#] [#] answered without showing it", WString(caption),
                     WString(text));
    }
    // Handing the flag back lets callers log and decide in one condition.
    return unattended;
}

// A parentless picture of a console texture over the rectangle.
Picture* ConsolePicture(std::u16string_view texture, const Component& over)
{
    // The caller has to hand the picture on to a widget, as ConsoleButton does with SetPicture and
    // SetUpConsole with SetBackground.
    auto* picture = new Picture();
    picture->SetTexture(texture, 0.0f, 0.0f, 1.0f, 1.0f);
    picture->SetColor(kConsolePartColor.r, kConsolePartColor.g, kConsolePartColor.b,
                      kConsolePartColor.a, true);
    picture->CopyRect(&over, true);
    return picture;
}

Button* ConsoleButton(std::u16string_view texture, int32_t x, int32_t y)
{
    auto* button = new Button();
    // The rectangle is set first because the picture copies it.
    button->SetPixelRect(x, y, 20, 20, true);
    button->SetPicture(ConsolePicture(texture, *button));
    return button;
}

} // namespace

int32_t Manager::ShowMessageBox(const WString& caption, const WString& text, int32_t button1,
                                int32_t button2, int32_t button3)
{
    return ShowMessageBox(caption, text, button1, button2, button3, u"", u"", u"", u"");
}

int32_t Manager::ShowMessageBox(std::u16string_view caption, std::u16string_view text,
                                int32_t button1, int32_t button2, int32_t button3,
                                std::u16string_view label1, std::u16string_view label2,
                                std::u16string_view label3, std::u16string_view section)
{
    // Tested before anything else, so an unattended run never waits for input, not even in the
    // system's box.
    if (AnsweredUnattended(m_unattended, caption, text))
    {
        return MessageBoxW::kNoButton;
    }
    if (!IsInitialised())
    {
        // Before the GUI is ready, a fullscreen program shows no box and takes the first button as
        // the answer; in a window the system's box asks instead.
        return IsFullscreen() ? button1
                              : ShowNativeMessageBox(button1, button2, button3, caption, text);
    }
    // Boxes are kept and reused. One that is in m_modals is still open, so a question asked while
    // another waits gets a different box, and the pool grows only to the largest number open at
    // once.
    const auto free =
        std::find_if(m_messageBoxes.begin(), m_messageBoxes.end(), [this](const MessageBoxW* box) {
            return std::find(m_modals.begin(), m_modals.end(), box) == m_modals.end();
        });
    MessageBoxW* box = free != m_messageBoxes.end() ? *free : nullptr;
    if (!box)
    {
        box = new MessageBoxW(this);
        if (!box->Initialize())
        {
            // A box that failed to initialize never enters the pool, so the next call tries again
            // with a new one.
            delete box;
            return ShowNativeMessageBox(button1, button2, button3, caption, text);
        }
        m_messageBoxes.push_back(box);
    }
    box->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    // Set on each call, so that a reused box does not keep the labels of its previous question.
    box->labels = {WString(label1), WString(label2), WString(label3)};
    return box->Show(caption, text, button1, button2, button3, true, section);
}

int32_t Manager::ShowNativeMessageBox(int32_t button1, int32_t button2, int32_t button3,
                                      std::u16string_view caption, std::u16string_view text)
{
    // The system box offers fixed sets of buttons, so the three wishes are reduced to the type
    // with the largest value. For example, kOk gives MB_OK (0) and kCancel gives MB_OKCANCEL (1),
    // so together they show OK and Cancel.
    const UINT type =
        std::max({NativeTypeOf(button1), NativeTypeOf(button2), NativeTypeOf(button3)});
    return AnswerOfNative(
        ::MessageBoxW(nullptr, WString(text).c_str(), WString(caption).c_str(), type));
}

int32_t Manager::ShowLoadSave(std::u16string_view extension, std::u16string_view caption,
                              WString& name, WString& folder, bool loadAllowed, bool saveAllowed,
                              std::u16string_view defaultName)
{
    // The folder is passed as the text to log, since this dialog has no message. The log entry is
    // written even if the GUI is not initialised.
    if (AnsweredUnattended(m_unattended, caption, folder) || !IsInitialised())
    {
        return LoadSave::kCancelled;
    }
    // One window is created on first use and kept for later calls.
    if (!m_loadSave)
    {
        m_loadSave = new LoadSave(this);
        if (!m_loadSave->Initialize())
        {
            // The member is emptied before the window is destroyed, so it never points at a dead
            // window and the next call starts afresh.
            delete std::exchange(m_loadSave, nullptr);
            return LoadSave::kCancelled;
        }
    }
    else if (std::find(m_modals.begin(), m_modals.end(), m_loadSave) != m_modals.end())
    {
        // The single window is already open and holds the state of that call, so a nested request
        // is turned down instead of overwriting it.
        return LoadSave::kCancelled;
    }
    m_loadSave->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    return m_loadSave->Show(caption, name, extension, folder, loadAllowed, saveAllowed,
                            defaultName);
}

int32_t Manager::ShowTextEditDialog(WString& text, std::u16string_view caption,
                                    std::u16string_view message, int32_t button1, int32_t button2,
                                    int32_t button3, std::u16string_view label1,
                                    std::u16string_view label2, std::u16string_view label3,
                                    std::u16string_view section)
{
    if (AnsweredUnattended(m_unattended, caption, message))
    {
        return MessageBoxW::kNoButton;
    }
    // Unlike the message boxes and the load/save window, this dialog is created anew for each
    // call.
    auto* dialog = new TextEditDialog(this);
    if (!dialog->Initialize())
    {
        ERRORLOG().At(u"Source\\Manager", 2029).Debug(u"edit dialog could not be initialized");
        delete dialog;
        return kEditDialogFailed;
    }
    dialog->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    dialog->labels = {WString(label1), WString(label2), WString(label3)};
    return dialog->Show(text, caption, message, button1, button2, button3, true, section, 1, -1);
}

LoadBar* Manager::GetLoadBar()
{
    // Created on first request, and the same bar is returned from then on.
    if (!m_loadBar)
    {
        m_loadBar = new LoadBar(this);
        m_loadBar->Initialize();
        m_loadBar->SetLayer(kLoadBarLayer);
    }
    return m_loadBar;
}

Console* Manager::GetConsole()
{
    // Asks whether the console exists before touching the instance, so callers must expect null.
    return Singleton<Console>::Exists() ? &Singleton<Console>::Instance() : nullptr;
}

void Manager::SetUpConsole()
{
    Console& console = Singleton<Console>::Instance();
    const int32_t width = m_screenWidth;
    console.SetAddToRootWhenShown(false);
    console.SetUpText();
    // The console and its scroll bar share the screen's width with a margin of 10 pixels. At a
    // width of 1024 the console spans 10 to 994 and the bar 994 to 1014.
    console.SetPixelRect(10, 10, width - 40, 200, true);
    console.SetVisible(false);
    console.SetBackground(ConsolePicture(u"cast/menu/console/back.png", console));

    // Only lends its rectangle to the track and the scroll bar, and ends with this function; the
    // track itself is a separate picture on the heap.
    Picture placeholder;
    placeholder.SetPixelRect(width - 30, 10, 20, 200, true);
    auto* track = new Picture();
    track->CopyRect(&placeholder, true);
    // The bottom button starts at 190 and is 20 high, so it ends at 210, level with the console's
    // lower edge. The thumb starts at the top, where the top button lies.
    ScrollBar* bar = ScrollBar::BuildVertical(
        nullptr, placeholder,
        ConsoleButton(u"cast/menu/console/scroll_top_tsb.tga", width - 30, 10),
        ConsoleButton(u"cast/menu/console/scroll_bottom_tsb.tga", width - 30, 190),
        ConsoleButton(u"cast/menu/console/scroll_thumb_tsb.tga", width - 30, 10), track);
    console.SetVerticalScrollBar(bar);
    Component::AttachShowHideControllers(&console, 0.8f, kConsoleFadeTicks, kConsoleFadeTicks);
    Component::AttachModalDimControllers(&console);
    Component::AttachHoverAlphaControllers(&console, 0.8f);
}

void Manager::SetUpReplayNotice()
{
    // Assigning a new text destroys the notice of an earlier call.
    m_replayNotice = std::make_unique<Text>();
    m_replayNotice->SetText(u"Press ESC to stop replay", true);
    m_replayNotice->SetAlignment(kAlignBottom | kAlignCenter);
    m_replayNotice->SetColor(1.0f, 0.0f, 0.0f, 1.0f, true);
    auto* pulse = new ControllerSirenColor(m_replayNotice.get());
    pulse->duration = kNoticePulseTicks;
    // The two colours differ only in brightness, full red and half red, so the notice pulses
    // without changing its opacity.
    pulse->colorsA.color = NiColorA(1.0f, 0.0f, 0.0f, 1.0f);
    pulse->colorsB.color = NiColorA(0.5f, 0.0f, 0.0f, 1.0f);
}

void Manager::OpenTestLayout(std::u16string_view fileName, Container* parent,
                             std::u16string_view folder)
{
    auto* test = new Container(KindOf(WidgetKind::TestContainer), parent);
    Component::AttachShowHideControllers(test, 1.0f, 20, 20);
    // The layer name is the file name without folder or ending, in lower case: "menus\Main.dat"
    // gives "main". A name without a dot is kept whole.
    const size_t slash = fileName.rfind(u'\\');
    std::u16string_view base =
        slash == std::u16string_view::npos ? fileName : fileName.substr(slash + 1);
    base = base.substr(0, base.rfind(u'.'));
    const WString layer = ToLowerAscii(base);
    const size_t folderSlash = folder.rfind(u'\\');
    // The last part of the folder is taken as the resolution if it contains an "x":
    // "layouts\1024X768" gives "1024x768". Otherwise the resolution stays empty.
    WString resolution = ToLowerAscii(
        folderSlash == std::u16string_view::npos ? folder : folder.substr(folderSlash + 1));
    if (resolution.find(u'x') == WString::npos)
    {
        resolution.clear();
    }
    WStringList textureFolders;
    // The texture folders must be collected before the layout is loaded, because loading takes
    // them as input.
    CollectTextureFolders(textureFolders, resolution, layer);
    LoadLayoutTable(test, WString(folder) + u"\\" + WString(fileName), layer, textureFolders, true,
                    true);
    std::vector<Component*> found;
    test->CollectByKind(found, KindOf(WidgetKind::Button));
    for (Component* button : found)
    {
        Component::AttachDefaultControllers(button);
    }
    // The list is emptied before reuse; buttons left in it would be cast to Text below.
    found.clear();
    test->CollectByKind(found, KindOf(WidgetKind::Text));
    for (Component* widget : found)
    {
        auto* text = static_cast<Text*>(widget);
        // Each text shows its own widget name, so the places in the layout can be told apart on
        // screen.
        text->SetText(text->GetName(), true);
    }
    test->Show();
}

} // namespace gui

/*
 * Runs a modal file chooser built from a loaded layout. Initialize must succeed first: it loads
 * the layout, finds the widgets and wires the buttons to their handlers. Show then stores the
 * mode, folder and extension, fills the list and, once the window has closed, reads the answer the
 * handlers left in m_result. The typed name, m_folder and m_extension together decide which file
 * is meant, and the button states as well as the load, save and delete actions are worked out from
 * them. A folder change is only flagged by its handler and carried out in Update.
 */
#include "gui/dialogs/LoadSave.h"

#include "app/Application.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileExists.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/ContainerLoad.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>

namespace gui {
namespace {

constexpr char16_t kLoadSaveLayout[] = u"loadsavemenu";
constexpr char16_t kParentFolder[] = u"\\..";

template <typename T> T* FindWidget(Container& root, std::u16string_view name, WidgetKind kind)
{
    // The cast is unchecked: the kind passed in is what makes it valid, so it has to match T or a
    // class derived from T.
    return static_cast<T*>(root.FindComponent(name, KindOf(kind), false, true));
}

// A yes/no question of the texts' keys; no button without a manager.
int32_t AskYesOrNo(std::u16string_view caption, std::u16string_view text)
{
    Manager* manager = Manager::Find();
    if (!manager)
    {
        return MessageBoxW::kNoButton;
    }
    // The middle button is left out, and the empty labels and section supply no texts of their
    // own.
    return manager->ShowMessageBox(caption, text, MessageBoxW::kYes, MessageBoxW::kNoButton,
                                   MessageBoxW::kNo, u"", u"", u"", u"");
}

} // namespace

LoadSave::LoadSave(Container* parent) : Window(parent, KindOf(WidgetKind::LoadSave))
{
    SetColor(1.0f, 1.0f, 1.0f, 0.0f, false);
    SetBringToFront(false);
    centreOnShow = true;
}

bool LoadSave::ReadTimes()
{
    DataRef record;
    // The hide time is preset to the show time just before its own read. The comma expression
    // yields the result of that second read, so a failure in any of the three steps makes
    // Initialize fail.
    return record.Set(kLoadSaveLayout, u"menucontrollers") &&
           StdValues::ReadMilliseconds(record, "guitimemovingin", m_showFrames) &&
           (m_hideFrames = m_showFrames,
            StdValues::ReadMilliseconds(record, "guitimemovingout", m_hideFrames));
}

bool LoadSave::FindWidgets()
{
    auto* exit = FindWidget<Button>(*this, u"exit", WidgetKind::Button);
    m_caption = FindWidget<Text>(*this, u"captiontext", WidgetKind::Text);
    if (!exit || !m_caption)
    {
        return false;
    }
    Component::AttachDefaultControllers(exit);
    exit->AddAcceptedKey(kKeyEscape);
    exit->AddHandler(EventOf(GuiEvent::Press), [this] { Hide(); });
    m_caption->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    m_caption->AddHandler(EventOf(GuiEvent::Press), [this] { StartDrag(); });
    m_caption->AddHandler(EventOf(GuiEvent::Release), [this] { StopDrag(); });

    struct ButtonSlot
    {
        const char16_t* name;
        Button** slot;
        void (LoadSave::*handler)();
    };
    // The four buttons are all required, and each is stored in its member through the slot
    // pointer. The caption text is optional and is found by name: "loadbutton" looks for
    // "loadbuttontext".
    for (const ButtonSlot& entry :
         {ButtonSlot{u"loadbutton", &m_loadButton, &LoadSave::OnLoad},
          ButtonSlot{u"savebutton", &m_saveButton, &LoadSave::OnSave},
          ButtonSlot{u"cancelbutton", &m_cancelButton, &LoadSave::OnCancel},
          ButtonSlot{u"deletebutton", &m_deleteButton, &LoadSave::OnDelete}})
    {
        Button* button = FindWidget<Button>(*this, entry.name, WidgetKind::Button);
        if (!button)
        {
            return false;
        }
        *entry.slot = button;
        Component::AttachDefaultControllers(button);
        // The handler is copied into the lambda because entry refers to a temporary list that is
        // gone after the loop.
        button->AddHandler(EventOf(GuiEvent::ButtonClicked),
                           [this, handler = entry.handler] { (this->*handler)(); });
        if (Text* text = FindWidget<Text>(*this, WString(entry.name) + u"text", WidgetKind::Text))
        {
            text->SetAlignment(kAlignCenter | kAlignVCenter);
            text->RefreshLayout();
            text->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
            button->SetCaptionText(text);
            text->CopyRect(button, true);
        }
    }
    m_fileName = FindWidget<EditText>(*this, u"filename", WidgetKind::EditText);
    Component* back = FindWidget<Component>(*this, u"loadsaveback", WidgetKind::Picture);
    if (!m_fileName || !back)
    {
        return false;
    }
    m_fileName->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    m_fileName->SetText(u"");
    m_fileName->SetMaxLines(1);
    SetDragHandle(back);
    return BuildScrollBar();
}

// Turns the layout's scroll pictures into working parts: each picture gives a new button its
// rectangle and its look. Reports failure if a picture or the file list is missing.
bool LoadSave::BuildScrollBar()
{
    auto* bottomPicture = FindWidget<Picture>(*this, u"scroll_bottom", WidgetKind::Picture);
    auto* topPicture = FindWidget<Picture>(*this, u"scroll_top", WidgetKind::Picture);
    auto* backPicture = FindWidget<Picture>(*this, u"scroll_back", WidgetKind::Picture);
    auto* thumbPicture = FindWidget<Picture>(*this, u"scroll_thumb", WidgetKind::Picture);
    m_fileList =
        FindWidget<ScrollableContainer>(*this, u"scrolltext", WidgetKind::ScrollableContainer);
    if (!bottomPicture || !topPicture || !backPicture || !thumbPicture || !m_fileList)
    {
        return false;
    }
    const auto makeButton = [](Container* parent, Picture* picture) {
        auto* button = new Button(parent);
        button->CopyRect(picture, true);
        button->SetPicture(picture);
        return button;
    };
    Button* bottom = makeButton(this, bottomPicture);
    Button* top = makeButton(this, topPicture);
    // The thumb button is made without a parent and handed to the bar, while the back picture
    // serves both as the area to measure and as the track.
    ScrollBar* bar = ScrollBar::BuildVertical(this, *backPicture, top, bottom,
                                              makeButton(nullptr, thumbPicture), backPicture);
    m_fileList->SetVerticalScrollBar(bar);
    m_fileList->ContentChanged();
    return true;
}

bool LoadSave::Initialize()
{
    if (IsInitialised())
    {
        return true;
    }
    // The order matters: the widgets exist only after the layout is loaded, and the times read
    // first are needed by the show and hide controllers below.
    if (!ReadTimes() || !LoadLayout(this, kLoadSaveLayout, true) || !FindWidgets())
    {
        return false;
    }
    Component::AttachShowHideControllers(this, 0.9f, m_showFrames, m_hideFrames);
    Component::AttachModalDimControllers(this);
    Component::AttachHoverAlphaControllers(this, 0.9f);
    Update();
    // Set last, because the other methods take this flag as proof that the required widgets were
    // found. The Update call above therefore cannot refresh the list yet.
    SetInitialised(true);
    return true;
}

int32_t LoadSave::Show(std::u16string_view caption, WString& name, std::u16string_view extension,
                       WString& folder, bool loadMode, bool saveMode,
                       std::u16string_view defaultName)
{
    if (!IsInitialised())
    {
        return kCancelled;
    }
    m_loadMode = loadMode;
    m_saveMode = saveMode;
    // This also updates the buttons, but still with the folder and extension of the previous use;
    // the UpdateButtons call after RefreshList settles their state.
    SetFileName(defaultName);
    // Closing the window without a choice must count as cancelled, so the result of an earlier use
    // is cleared before showing.
    m_result = kCancelled;
    SetModal(true);
    m_folder = WString(folder);
    m_extension = WString(extension);
    m_caption->SetText(caption, true);
    LANGUAGE().SelectFolder(u"global");
    if (ScrollBar* bar = m_fileList->GetVerticalScrollBar())
    {
        bar->ScrollTo(0.0f);
    }
    RefreshList();
    UpdateButtons();
    Update();
    if (centreOnShow)
    {
        CenterOnScreen();
    }
    Container::Show();
    // A window that is no longer modal yields no answer, and the caller's name and folder stay as
    // they were passed in.
    if (!IsModal())
    {
        return kCancelled;
    }
    // The folder is handed back even on cancel, so the caller keeps the place the user browsed to;
    // the name is cleared in that case.
    folder = m_folder;
    if (m_result != kLoad && m_result != kSave)
    {
        name.clear();
        return kCancelled;
    }
    // The caller gets the very name whose file was checked.
    name = ComposeFileName();
    return m_result;
}

void LoadSave::SetExtension(std::u16string_view extension)
{
    if (IsInitialised())
    {
        m_extension = ToLowerAscii(extension);
        RefreshList();
    }
}

void LoadSave::SetFileName(std::u16string_view name)
{
    if (!m_fileName)
    {
        return;
    }
    m_fileName->SetText(name);
    // The cursor goes behind the last character, so typing continues at the end of the given name.
    m_fileName->SetCursor(static_cast<int32_t>(m_fileName->GetText().size()));
    m_fileName->UpdateCaret();
    m_fileName->Select();
    UpdateButtons();
}

WString LoadSave::ComposeFileName() const
{
    if (!m_fileName)
    {
        return WString();
    }
    WString name = m_fileName->GetText();
    if (!m_extension.empty() && name.find(u"." + m_extension) == WString::npos)
    {
        // With the extension "sav", a typed "park" becomes "park.sav". An empty extension leaves
        // the name as typed.
        name += u"." + m_extension;
    }
    return name;
}

bool LoadSave::HasPlainName() const
{
    // Both forms are tested because adding the extension can hide a bad name: typed ".." with
    // "sav" becomes "...sav", which is no longer only dots, and an empty name becomes ".sav".
    return m_fileName && IsPlainFileName(m_fileName->GetText()) &&
           IsPlainFileName(ComposeFileName());
}

WString LoadSave::ChosenPath() const
{
    return HasPlainName() ? m_folder + u"\\" + ComposeFileName() : WString();
}

bool LoadSave::ChosenFileExists() const
{
    // The name is checked first, so the disk is asked only about names that belong to the folder.
    return HasPlainName() && FileExists(m_folder, ComposeFileName());
}

void LoadSave::UpdateButtons()
{
    if (!IsInitialised() || !m_loadButton || !m_saveButton || !m_deleteButton)
    {
        return;
    }
    // Loading and deleting need an existing file, whereas saving needs only a plain name since it
    // may create the file. Delete does not depend on the mode.
    const bool exists = ChosenFileExists();
    m_loadButton->SetVisible(m_loadMode);
    m_loadButton->SetEnabled(m_loadMode && exists);
    m_saveButton->SetVisible(m_saveMode);
    m_saveButton->SetEnabled(m_saveMode && HasPlainName());
    m_deleteButton->SetEnabled(exists);
}

void LoadSave::RefreshList()
{
    if (!IsInitialised())
    {
        return;
    }
    // Cleared before the early return below, so a folder that cannot be read is not searched again
    // at every update.
    m_refreshRequested = false;
    m_fileList->ResetTable();
    m_fileList->SetNrColls(1);
    m_fileList->SetColumnWidth(0, 1.0f);
    GuiRect measured;
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer)
    {
        renderer->MeasureText(measured, u"asdf", kAlignLeft | kAlignVCenter);
    }
    const int32_t listHeight = m_fileList->GetPixelHeight();
    // Row heights are fractions of the list's height: a text 16 pixels high in a list of 320 gives
    // 0.05. A list without height gets 0 instead of a division by zero.
    m_fileList->SetRowHeight(listHeight == 0 ? 0.0f
                                             : static_cast<float>(measured.bottom - measured.top) /
                                                   static_cast<float>(listHeight));
    m_fileList->RemoveAllItems();
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((m_folder + u"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    const bool browseFolders = Manager::Find() && Manager::Find()->GetFolderFlag();
    do
    {
        const std::u16string_view name(data.cFileName);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // Folders are shown with a leading backslash, so that OnFolderDoubleClicked can append
            // the caption to m_folder directly. The entry for the parent is left out when m_folder
            // is empty, as there is nothing to cut off.
            const WString shown = u"\\" + WString(name);
            if (browseFolders && name != u"." && !(shown == kParentFolder && m_folder.empty()))
            {
                AddEntry(shown, true);
            }
            continue;
        }
        if (m_extension.empty())
        {
            AddEntry(name, false);
            continue;
        }
        // Only the part behind the last dot counts, in either case: with "sav", the file "a.b.SAV"
        // is listed as "a.b". ComposeFileName adds the extension again when the entry is picked.
        const size_t dot = name.rfind(u'.');
        if (dot != std::u16string_view::npos &&
            ToLowerAscii(name.substr(dot + 1)) == ToLowerAscii(m_extension))
        {
            AddEntry(name.substr(0, dot), false);
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    m_fileList->ContentChanged();
}

void LoadSave::AddEntry(std::u16string_view shownName, bool isFolder)
{
    if (!IsInitialised())
    {
        return;
    }
    auto* entry = new Button();
    entry->SetDrawBackground(true);
    m_fileList->AddComponentInTable(entry, false, false);
    auto* text = new Text();
    text->SetText(shownName, true);
    text->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    text->SetAlignment(kAlignLeft | kAlignVCenter);
    text->SetLinkedWidget(m_fileName);
    entry->SetCaptionText(text);
    text->CopyRect(entry, true);
    // A folder reacts only to a double click and never fills the name field. A file is picked by
    // one click and taken by two.
    if (isFolder)
    {
        entry->AddHandler1Param(EventOf(GuiEvent::DoubleClick),
                                [this](Component* button) { OnFolderDoubleClicked(button); });
    }
    else
    {
        entry->AddHandler1Param(EventOf(GuiEvent::ButtonClicked),
                                [this](Component* button) { OnEntryClicked(button); });
        entry->AddHandler1Param(EventOf(GuiEvent::DoubleClick),
                                [this](Component* button) { OnEntryDoubleClicked(button); });
    }
    Component::AttachListRowControllers(entry);
}

void LoadSave::OnEntryClicked(Component* entry)
{
    auto* button = dynamic_cast<Button*>(entry);
    if (!IsInitialised() || !button || !button->GetStateCaption(0))
    {
        return;
    }
    SetFileName(button->GetStateCaption(0)->GetText());
    UpdateButtons();
}

void LoadSave::OnEntryDoubleClicked(Component* entry)
{
    if (!IsInitialised() || !entry)
    {
        return;
    }
    // The name is set first because OnLoad and OnSave work from the name field, not from the
    // entry. When both modes are allowed, loading wins.
    OnEntryClicked(entry);
    if (m_loadMode)
    {
        OnLoad();
    }
    else if (m_saveMode)
    {
        OnSave();
    }
}

void LoadSave::OnFolderDoubleClicked(Component* entry)
{
    auto* button = dynamic_cast<Button*>(entry);
    if (!IsInitialised() || !button || !button->GetStateCaption(0))
    {
        return;
    }
    const WString name = button->GetStateCaption(0)->GetText();
    // The old name belonged to the folder being left, so it is cleared.
    m_fileName->SetText(u"");
    if (name != kParentFolder)
    {
        m_folder += name;
    }
    else if (!m_folder.empty())
    {
        const size_t slash = m_folder.rfind(u'\\');
        // Going up cuts the last part: "saves\old" becomes "saves", and "saves", which has no
        // separator, becomes empty.
        m_folder.resize(slash == WString::npos ? 0 : slash);
    }
    // The list is rebuilt at the next update: rebuilding deletes this entry.
    m_refreshRequested = true;
}

void LoadSave::Close(int32_t result)
{
    // The event is queued before hiding and tells listeners which choice was made; a result other
    // than kLoad is announced as a save.
    QueueEvent(EventOf(result == kLoad ? GuiEvent::LoadChosen : GuiEvent::SaveChosen));
    Hide();
}

bool LoadSave::TakeChoice(int32_t result)
{
    if (!IsInitialised())
    {
        return false;
    }
    m_result = result;
    m_fileName->Deselect();
    return HasPlainName();
}

void LoadSave::OnLoad()
{
    if (TakeChoice(kLoad))
    {
        Close(kLoad);
    }
}

void LoadSave::OnSave()
{
    if (!TakeChoice(kSave))
    {
        return;
    }
    if (ChosenFileExists() &&
        AskYesOrNo(u"captionoverwritesave", u"textoverwritesave") == MessageBoxW::kNo)
    {
        // The window stays open, and its exit button only hides it, so a declined overwrite has to
        // take back the recorded kSave or Show would report it.
        m_result = kCancelled;
        return;
    }
    Close(kSave);
}

void LoadSave::OnCancel()
{
    if (!IsInitialised())
    {
        return;
    }
    m_result = kCancelled;
    if (m_fileName)
    {
        m_fileName->Deselect();
    }
    Hide();
}

void LoadSave::OnDelete()
{
    if (!IsInitialised() || !ChosenFileExists())
    {
        return;
    }
    // The path is taken before the question and before the field is cleared, because it is
    // composed from the typed name.
    const WString path = ChosenPath();
    // Anything but a clear yes keeps the file, including the kNoButton that comes back when no
    // manager exists.
    if (AskYesOrNo(u"captiondeletesavegame", u"textdeletesavegame") != MessageBoxW::kYes)
    {
        return;
    }
    m_fileName->SetText(u"");
    DeleteFileW(path.c_str());
    // Reading the folder again shows what is really there, whether or not the deletion succeeded.
    RefreshList();
    UpdateButtons();
}

bool LoadSave::OnKeyPress(int32_t key, bool covered)
{
    if (!IsInitialised() || !IsVisible() || covered)
    {
        return false;
    }
    if (key == kKeyEscape)
    {
        OnCancel();
        return true;
    }
    if (key == kKeyReturn)
    {
        // Return follows the button states, so it does nothing for a load whose file is missing.
        // Loading is tried before saving.
        if (m_loadMode && m_loadButton->IsEnabled())
        {
            OnLoad();
        }
        else if (m_saveMode && m_saveButton->IsEnabled())
        {
            OnSave();
        }
        return false;
    }
    // While the name field is selected, the remaining keys belong to it. The delete key then edits
    // the name and reaches OnDelete only when the field is not selected.
    if (m_fileName->IsSelected())
    {
        m_fileName->OnKeyPress(key, false);
        return true;
    }
    if (key == kKeyDelete)
    {
        OnDelete();
        return true;
    }
    return false;
}

void LoadSave::Update()
{
    Container::Update();
    // Carries out the folder change here, outside the entry's own event handler; RefreshList
    // resets the flag.
    if (IsInitialised() && m_refreshRequested)
    {
        RefreshList();
        UpdateButtons();
    }
}

void LoadSave::ContentChanged()
{
    if (IsInitialised())
    {
        UpdateButtons();
    }
    Container::ContentChanged();
}

void LoadSave::ChildRemoved(const Component* child)
{
    Window::ChildRemoved(child);
    // A child widget kept in a new member has to be added to this list as well.
    ForgetChild(child, m_caption, m_fileName, m_fileList, m_loadButton, m_saveButton,
                m_cancelButton, m_deleteButton);
}

} // namespace gui

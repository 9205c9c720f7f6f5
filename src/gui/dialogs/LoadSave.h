#pragma once
// The modal file window: lists the files of one folder that carry an
// extension, lets the user pick or type a name, and ends with load, save or
// cancelled. It confirms overwriting and deleting with message boxes and can
// walk into subfolders when the manager allows folder browsing. A typed name
// is a plain file name: one that could leave the folder is refused.

#include "gui/widgets/Window.h"

namespace gui {

class Button;
class EditText;
class ScrollableContainer;
class Text;

class LoadSave final : public Window
{
public:
    using Window::Show;
    enum Result : int32_t
    {
        kLoad = 0,
        kSave = 1,
        kCancelled = 2,
    };

    explicit LoadSave(Container* parent = nullptr);

    bool Initialize();
    int32_t Show(std::u16string_view caption, WString& name, std::u16string_view extension,
                 WString& folder, bool loadMode, bool saveMode, std::u16string_view defaultName);
    void SetExtension(std::u16string_view extension);
    void SetFileName(std::u16string_view name);
    void RefreshList();
    void UpdateButtons();
    // The typed name with the extension added unless it already holds ".extension".
    WString ComposeFileName() const;

    void OnLoad();
    void OnSave();
    void OnCancel();
    void OnDelete();
    void OnEntryClicked(Component* entry);
    void OnEntryDoubleClicked(Component* entry);
    void OnFolderDoubleClicked(Component* entry);

    bool OnKeyPress(int32_t key, bool covered) override;
    void Update() override;
    void ContentChanged() override;

    EditText* GetFileNameField() const { return m_fileName; }
    ScrollableContainer* GetFileList() const { return m_fileList; }
    Button* GetLoadButton() const { return m_loadButton; }
    Button* GetSaveButton() const { return m_saveButton; }
    Button* GetDeleteButton() const { return m_deleteButton; }
    const WString& GetFolder() const { return m_folder; }

protected:
    void ChildRemoved(const Component* child) override;

private:
    bool ReadTimes();
    bool FindWidgets();
    bool BuildScrollBar();
    void AddEntry(std::u16string_view shownName, bool isFolder);
    // A typed name that is a file of the folder: not empty, no separator or drive, not only dots.
    bool HasPlainName() const;
    // The file the typed name stands for, in the folder; empty for a name that is not plain.
    WString ChosenPath() const;
    bool ChosenFileExists() const;
    // Records the choice and leaves the name field; true when the typed name can be taken.
    bool TakeChoice(int32_t result);
    void Close(int32_t result);

    Text* m_caption = nullptr;
    EditText* m_fileName = nullptr;
    Button* m_loadButton = nullptr;
    Button* m_saveButton = nullptr;
    Button* m_cancelButton = nullptr;
    Button* m_deleteButton = nullptr;
    ScrollableContainer* m_fileList = nullptr;
    int32_t m_result = kCancelled;
    WString m_folder;
    WString m_extension;
    bool m_refreshRequested = false;
    bool m_loadMode = true;
    bool m_saveMode = true;
    int32_t m_showFrames = 0;
    int32_t m_hideFrames = 0;
};

} // namespace gui

#pragma once
// Prepares the item list of the handheld ("DS") edition: the items below a
// base folder are moved from "Remaining" into "In List", each listed item
// gets a status (locked, or a count of 1 to 99), and the list is saved as an
// ini file with each item's shop category, price and room slot. The dialog
// reads and writes files only.

#include "core/Strings.h"
#include "editor/ResourceDialog.h"
#include "editor/ds/DSItemListFile.h"

#include <vector>

class CDSItemListDialog final : public ResourceDialog<CDSItemListDialog>
{
public:
    static constexpr WORD kResource = 126;
    static constexpr int kBaseFolder = 1211;
    static constexpr int kBrowse = 1021;
    static constexpr int kRemaining = 1252;
    static constexpr int kListed = 1253;
    static constexpr int kStatus = 1254;
    static constexpr int kMoveIn = 1035;
    static constexpr int kMoveOut = 1036;
    static constexpr int kAddAll = 1255;
    static constexpr int kRemoveAll = 1256;
    static constexpr int kPlus = 1171;
    static constexpr int kMinus = 1170;
    static constexpr int kUnlock = 1194;
    static constexpr int kCurrentFile = 1258;
    static constexpr int kLoad = 1241;
    static constexpr int kSave = 1257;
    static constexpr int kClose = 2;

    ~CDSItemListDialog() override;

    const WString& GetBaseFolder() const { return m_baseFolder; }
    const StringList& GetRoomSlotNames() const { return m_roomSlotNames; }

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnClose(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr LRESULT kAll = -1;
    static LRESULT ListedProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

    void LoadRoomSetupNames();
    void AddEntry(int to, const WString& text) const;
    void MoveItems(int from, int to, LRESULT index) const;
    void SetStatus(LRESULT index, uint8_t status) const;
    // +1, -1, or 0 to lock; false when the status list has no such entry.
    bool StepStatus(int step) const;
    void SyncStatusScroll() const;
    void Browse();
    void LoadItemList(const WString& path);
    void SaveItemList(const WString& path) const;
    void ShowCurrentFile();
    // Asks for the file to load from or save to, then loads or saves the list there.
    void LoadOrSaveFile(bool load);
    std::vector<DSListedItem> ListedItems() const;

    StringList m_roomSlotNames;
    WString m_baseFolder;
    WString m_currentFile;
    WNDPROC m_listedProcedure = nullptr;
    static inline CDSItemListDialog* s_subclassed = nullptr;
};

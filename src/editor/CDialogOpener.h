#pragma once
// The small dialog that lists the editor's dialogs by name and opens or
// closes the one the user double-clicks.

#include "editor/ResourceDialog.h"

class CDialogOpener final : public ResourceDialog<CDialogOpener>
{
public:
    static constexpr WORD kResource = 117;
    static constexpr int kList = 1112;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceBesideParent();
};

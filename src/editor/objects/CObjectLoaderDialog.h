#pragma once
// Lists the records of the data folders; a double-clicked record is placed in
// the park through the build system, or previewed while the glossary shows.

#include "editor/ResourceDialog.h"

class CObjectLoaderDialog final : public ResourceDialog<CObjectLoaderDialog>
{
public:
    static constexpr WORD kResource = 111;
    static constexpr int kToggleGrid = 1035;
    static constexpr int kUpdate = 1051;
    static constexpr int kFolders = 1052;
    static constexpr int kRecords = 1053;
    // Appended to records that have nothing to draw.
    static constexpr char16_t kNoGraphic[] = u"(nographic)";

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillFolders();
    void FillRecords();
    void LoadSelectedRecord();
};

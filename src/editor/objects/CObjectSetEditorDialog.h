#pragma once
// Keeps the multi-selection of placed objects, saves it with the objects'
// direct subordinates as an object-set file, loads sets into the park, and
// loads and saves light-settings files.

#include "editor/ResourceDialog.h"

#include <optional>

class CObjectSetEditorDialog final : public ResourceDialog<CObjectSetEditorDialog>
{
public:
    static constexpr WORD kResource = 123;
    static constexpr int kSelection = 1209;
    static constexpr int kFolderFilter = 1174;
    static constexpr int kObjects = 1172;
    static constexpr int kAdd = 1035;
    static constexpr int kRemove = 1170;
    static constexpr int kSaveSelection = 1021;
    static constexpr int kLoadSet = 1210;
    static constexpr int kLoadLight = 1194;
    static constexpr int kSaveLight = 1234;
    static constexpr int kLightName = 1235;
    static constexpr char16_t kNoFilter[] = u"none";

    // Refills the selection list from the multi-selection, then the object combo.
    void RefreshSelectionList();

    // The light-set file's subfolder below the light-set folder (empty for the
    // folder itself); none when the folder lies outside it. Separators and
    // case do not count.
    static std::optional<WString> LightSetSubfolder(const WString& lightSetFolder,
                                                    const WString& fileFolder);

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillFolderFilter();
    void FillObjects();
    void AddChosenObject();
    void RemoveChosenObject();
    // The chosen set file and its lower-case base name, both empty when cancelled.
    static void ChooseSetFile(bool load, WString& path, WString& setName);
    void SaveSelection();
    void LoadSet();
    void SaveOrLoadLightSet(bool save);
};

#pragma once
// Edits the current location's level settings and the game date while the
// game runs: the animal sale factor, the global markets, disposal, the random
// quests, the date, and two repairs (default object names, the location
// source). Values are written at once; nothing is kept by the dialog.

#include "editor/ResourceDialog.h"

class CLeveleditorDialog final : public ResourceDialog<CLeveleditorDialog>
{
public:
    static constexpr WORD kResource = 129;
    static constexpr int kFactorSlider = 1183;
    static constexpr int kFactor = 1211;
    static constexpr int kDay = 1268;
    static constexpr int kMonth = 1271;
    static constexpr int kYear = 1270;
    static constexpr int kSetDate = 1022;
    static constexpr int kResetClock = 1021;
    static constexpr int kAnimalShop = 1216;
    static constexpr int kStaffShop = 1217;
    static constexpr int kDisposal = 1218;
    static constexpr int kResetNames = 1170;
    static constexpr int kQuestsActive = 1247;
    static constexpr int kQuestCount = 1327;
    static constexpr int kQuestChance = 1328;
    static constexpr int kSetQuests = 1210;
    static constexpr int kRefresh = 1035;
    static constexpr int kExit = 2;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Refresh();
    void ShowDate();
    void FactorTyped();
    void SetDate();
    void ResetClock();
    void ResetNames();
    void SetQuests();
};

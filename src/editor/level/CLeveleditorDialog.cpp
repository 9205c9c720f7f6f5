/*
 * Binds the fields of a dialog to the live level rules and the global date: a changed control
 * lands in the rules, and Refresh brings the rules back into the controls. The sale factor has two
 * controls, a trackbar and an edit; OnNotify and FactorTyped each store the value and then rewrite
 * the other control. Such a rewrite can raise a notification of its own, which m_updating keeps
 * from being taken for input. The date and the quest numbers wait for their buttons, while the
 * factor and the check boxes act at once.
 */
#include "editor/level/CLeveleditorDialog.h"

#include "actors/actor/ObjectEvaluations.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "editor/DialogFields.h"
#include "gui/dialogs/MessageBoxW.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/StatisticLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/GuiManager.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <vector>

using namespace DialogFields;

namespace {
// Holds the stored factor in 0 to 1 whatever was typed: 1.5 becomes 1.0 and -0.2 becomes 0.0.
float ClampedSellFactor(float factor)
{
    return std::clamp(factor, 0.0F, 1.0F);
}

// Anything but OK counts as a no, and so does a missing GUI manager, so a repair is skipped when
// nobody can be asked.
bool AskLevelEditorWarning(std::u16string_view text)
{
    using gui::MessageBoxW;
    GuiManager* boxes = PARKSERVICES().gui;
    return boxes &&
           boxes->ShowMessageBox(u"Warning", text, MessageBoxW::kOk, MessageBoxW::kCancel,
                                 MessageBoxW::kNoButton, u"", u"", u"", u"") == MessageBoxW::kOk;
}
} // namespace

int CLeveleditorDialog::OnInitDialog(WPARAM, LPARAM)
{
    SetTrackbarRange(GetWindow(), kFactorSlider, 0, 100);
    Refresh();
    return 0;
}

void CLeveleditorDialog::Refresh()
{
    const HWND window = GetWindow();
    const LevelRules& level = PARKSERVICES().levelSettings->Rules();
    // Writing the edit sends EN_CHANGE; without the flag OnCommand would call FactorTyped and
    // store the text's reading over the factor itself.
    m_updating = true;
    SetText(window, kFactor, FloatToWString(level.animalSellFactor));
    SetTrackbarPos(window, kFactorSlider, ToPosition(level.animalSellFactor * 100.0F));
    m_updating = false;
    SetChecked(window, kDisposal, level.options.disposalEnabled);
    SetChecked(window, kAnimalShop, level.options.globalMarketAnimalsEnabled);
    SetChecked(window, kStaffShop, level.options.globalMarketStaffEnabled);
    ShowDate();
    SetChecked(window, kQuestsActive, level.randomQuestsActive);
    SetNumber(window, kQuestCount, level.randomQuestsNumber, 0);
    SetNumber(window, kQuestChance, level.randomQuestsProbability, 0);
}

void CLeveleditorDialog::ShowDate()
{
    const CDateImpl& date = GLOBALDATE();
    SetNumber(GetWindow(), kDay, date.day, 0);
    SetNumber(GetWindow(), kMonth, date.month, 0);
    SetNumber(GetWindow(), kYear, date.year, 0);
}

int CLeveleditorDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->idFrom != kFactorSlider || m_updating)
    {
        return 1;
    }
    const float factor = static_cast<float>(GetTrackbarPos(GetWindow(), kFactorSlider)) * 0.01F;
    PARKSERVICES().levelSettings->Rules().animalSellFactor = ClampedSellFactor(factor);
    m_updating = true;
    SetText(GetWindow(), kFactor, FloatToWString(factor));
    m_updating = false;
    return 1;
}

// Stores the factor with each change of the text and moves the trackbar to match. The edit is left
// alone: typing 1.5 stores 1.0 and puts the trackbar at 100, while the text still reads 1.5.
void CLeveleditorDialog::FactorTyped()
{
    float typed = 0.0F;
    if (!GetNumber(GetWindow(), kFactor, typed))
    {
        return;
    }
    PARKSERVICES().levelSettings->Rules().animalSellFactor = ClampedSellFactor(typed);
    // The trackbar clamps the position to its range itself.
    m_updating = true;
    // A typed 0.256 puts the trackbar at 25; without the flag, a notification from it would make
    // OnNotify store 0.25 instead.
    SetTrackbarPos(GetWindow(), kFactorSlider, ToPosition(typed * 100.0F));
    m_updating = false;
}

void CLeveleditorDialog::SetDate()
{
    uint16_t day = 0;
    uint16_t month = 0;
    uint16_t year = 0;
    // A field without a number leaves the date as it is.
    if (!GetWholeNumber(GetWindow(), kDay, day) || !GetWholeNumber(GetWindow(), kMonth, month) ||
        !GetWholeNumber(GetWindow(), kYear, year))
    {
        return;
    }
    GLOBALDATE().SetDate(year, month, day);
}

// Puts the count back to zero before the date is updated, and shows the date last so that the
// fields carry the result of the reset.
void CLeveleditorDialog::ResetClock()
{
    AITIME().SetCount(0);
    GLOBALDATE().Update(true);
    PARKSERVICES().ecoSim->Reset();
    if (StatisticLink* statistics = PARKSERVICES().statistics)
    {
        statistics->Reset();
    }
    // Copied first: clearing a blog must not disturb the walk over the index.
    std::vector<GameObjectPtr> blogs;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().ObjectsWithFlag(BLOG))
    {
        blogs.push_back(object);
    }
    for (const GameObjectPtr& object : blogs)
    {
        ClearBlog(object);
    }
    ShowDate();
}

// Asks two separate questions; declining the first still leads to the second.
void CLeveleditorDialog::ResetNames()
{
    if (AskLevelEditorWarning(u"Reset all game object names?"))
    {
        // Comes before the loop, so that the names are assigned after the counters have started
        // over.
        GameObject::ResetObjectCounters();
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            const bool* userDefined = object->FindVariableQuiet<bool>(OBJECTNAMEUSERDEFINED);
            // A missing variable counts as a default name, so an object keeps its name just when
            // the flag exists and is true.
            if (!userDefined || !*userDefined)
            {
                AppGameObject::AssignObjectName(object, true);
            }
        }
    }
    if (AskLevelEditorWarning(u"Reset LevelSettings locationsource name to current location name?"))
    {
        PARKSERVICES().levelSettings->SetDefaultLocationSource();
    }
}

// The two fields are taken separately: one without a whole number leaves its own rule as it was
// and does not hold up the other. A chance above the limit is cut to it, but the edit goes on
// showing the typed number until the next Refresh.
void CLeveleditorDialog::SetQuests()
{
    LevelRules& level = PARKSERVICES().levelSettings->Rules();
    uint16_t count = 0;
    if (GetWholeNumber(GetWindow(), kQuestCount, count))
    {
        level.randomQuestsNumber = count;
    }
    uint16_t chance = 0;
    if (GetWholeNumber(GetWindow(), kQuestChance, chance))
    {
        level.randomQuestsProbability = std::min(chance, LevelRules::kMaxRandomQuestsProbability);
    }
}

int CLeveleditorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    LevelRules& level = PARKSERVICES().levelSettings->Rules();
    switch (id)
    {
    case kFactor:
        // An edit also reports events such as focus changes under this id; those must not store a
        // factor.
        if (HIWORD(wParam) != EN_CHANGE)
        {
            return 0;
        }
        if (!m_updating)
        {
            FactorTyped();
        }
        return 1;
    case kAnimalShop:
        level.options.globalMarketAnimalsEnabled = IsChecked(GetWindow(), id);
        return 0;
    case kStaffShop:
        level.options.globalMarketStaffEnabled = IsChecked(GetWindow(), id);
        return 0;
    case kDisposal:
        level.options.disposalEnabled = IsChecked(GetWindow(), id);
        return 0;
    case kQuestsActive:
        level.randomQuestsActive = IsChecked(GetWindow(), id);
        return 0;
    case kSetDate:
        SetDate();
        return 1;
    case kResetClock:
        ResetClock();
        return 1;
    case kResetNames:
        ResetNames();
        return 1;
    case kSetQuests:
        SetQuests();
        return 1;
    case kRefresh:
        Refresh();
        return 1;
    case kExit:
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    default:
        return 0;
    }
}

/*
 * Shows how well the selected animal is cared for, with a bar for each need and a word for its
 * health. A constant table ties layout cells to need codes, Init turns it into bars keyed by code,
 * and each update hands the animal to the bars, which choose their own source for the level.
 */
#include "panels/status/GuiAnimalStatusCare.h"

#include "actors/staff/AnimalCareLevels.h"
#include "ai/CDateImpl.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/PanelBars.h"
#include "panels/PanelServices.h"
#include "panels/status/NeedTexts.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

struct CareCell
{
    int32_t column;
    int32_t row;
    int32_t needCode;
};
// Column and row become the suffix of the widget names: the cell at column 1, row 0 uses
// bargreen_1_0, barred_1_0 and label_1_0 and shows NEED_WATER.
constexpr CareCell kCareCells[] = {
    {0, 0, NEED_EAT},
    {1, 0, NEED_WATER},
    {0, 1, NEED_SYMPATHY},
    {1, 1, NEED_CLEANFUR},
};

// A lactation period counts 30-day months.
int64_t TicksPerMonth()
{
    return 30 * GLOBALDATE().GetTicksPerDay();
}

} // namespace

GuiAnimalStatusCare& GUIANIMALSTATUSCARE()
{
    return ScreenSingleton<GuiAnimalStatusCare>();
}

GuiAnimalStatusCare::GuiAnimalStatusCare() : GuiStatusTab(u"animalstatus_care", kUpdateName) {}

bool GuiAnimalStatusCare::Init()
{
    gui::Button* exit = screens::BindButton(*this, u"exitanimalstatuscare", [this] { Hide(); });
    m_health = screens::FindRequired<gui::Text>(*this, u"health", gui::WidgetKind::Text);
    if (!exit || !m_health)
    {
        return false;
    }
    exit->AddAcceptedKey(gui::kKeyEscape);
    m_health->SetText(u"", true);
    m_bars.clear();
    for (const CareCell& cell : kCareCells)
    {
        AddCareBar(cell.column, cell.row, cell.needCode);
    }
    return true;
}

void GuiAnimalStatusCare::AddCareBar(int32_t column, int32_t row, int32_t needCode)
{
    const WString suffix = u"_" + ToWString(column) + u"_" + ToWString(row);
    auto* green =
        screens::FindRequired<gui::Picture>(*this, u"bargreen" + suffix, gui::WidgetKind::Picture);
    auto* red =
        screens::FindRequired<gui::Picture>(*this, u"barred" + suffix, gui::WidgetKind::Picture);
    auto* label = screens::FindRequired<gui::Text>(*this, u"label" + suffix, gui::WidgetKind::Text);
    // A missing widget costs only this one bar: Init goes on with the other cells and still
    // succeeds.
    if (!green || !red || !label)
    {
        ERRORLOG().At(u"Source\\GuiAnimalStatusCare", __LINE__).Debug("Care entry not found!");
        return;
    }
    m_bars[needCode] = {CreateLifeBarAt(this, true, false, green, u"barred" + suffix), label,
                        needCode};
}

bool GuiAnimalStatusCare::UpdateValues(const EventData& /*event*/)
{
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(PANELSERVICES().SelectedAnimalId());
    // Without an animal the bars and the health word keep what they showed last.
    if (!animal)
    {
        return false;
    }
    for (const auto& [code, bar] : m_bars)
    {
        bar.Update(*animal);
    }
    const String* disease = animal->FindVariableQuiet<String>(DISEASE);
    LanguageImpl& language = LANGUAGE();
    // The selected folder is state shared with other users of the language object, so it is set
    // again before the lookup.
    language.SelectFolder(GetLayerName());
    // An absent disease variable counts as healthy, like an empty one.
    m_health->SetText(language.GetText(disease && !disease->empty() ? u"ill" : u"good"), true);
    return false;
}

void GuiAnimalStatusCare::CareBar::Update(const GameObject& animal) const
{
    if (!bar || !label)
    {
        return;
    }
    float value = 0.0f;
    // Food and fur levels are worked out by helpers from the whole animal; the other needs are
    // read directly from the variable named by their code.
    if (needCode == NEED_EAT)
    {
        value = GetFoodLevel(animal, TicksPerMonth());
    }
    else if (needCode == NEED_CLEANFUR)
    {
        value = GetGroomingLevel(animal);
    }
    else if (const float* need = animal.FindVariableQuiet<float>(NeedVariableKey(needCode)))
    {
        value = *need;
    }
    else if (bar->IsVisible())
    {
        // An animal without this variable gets its bar hidden here, and the value stays 0 for the
        // call below.
        bar->SetVisible(false);
    }
    SetBarValue(bar, value);
}

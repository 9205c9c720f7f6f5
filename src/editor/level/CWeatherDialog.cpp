/*
 * Edits the weather system through a working copy: Load fills m_values and m_saved from it, a
 * trackbar or edit changes m_values, UpdateControls brings the other controls into line and Apply
 * writes the copy out. The schedule has no such copy; the add, update and remove buttons change
 * the weather's own list, and FillSets rebuilds the box from it. Import and export end in Reload,
 * which starts over from the weather's state. While UpdateControls and SetChosen write, m_updating
 * makes both handlers drop what the controls report.
 */
#include "editor/level/CWeatherDialog.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "editor/DialogFields.h"
#include "editor/DialogList.h"
#include "objects/DataRef.h"

#include <algorithm>

using namespace DialogFields;
using Weather = CAIWeatherSystemImpl;

// Joins each bound to its trackbar, its edit and the limits the trackbar spans. UpdateControls,
// OnNotify and EditChanged find a bound through this table, so a bound without a row could not be
// edited.
const std::array<CWeatherDialog::Range, CAIWeatherSystemImpl::kBoundCount> CWeatherDialog::kRanges =
    {{
        {Weather::kMinTemp, 1183, 1211, -30.0F, 50.0F},
        {Weather::kMaxTemp, 1184, 1212, -30.0F, 50.0F},
        {Weather::kMinFog, 1185, 1213, 0.0F, 1.0F},
        {Weather::kMaxFog, 1186, 1214, 0.0F, 1.0F},
        {Weather::kMinWeather, 1187, 1215, 0.0F, 1.0F},
        {Weather::kMaxWeather, 1188, 1216, 0.0F, 1.0F},
        {Weather::kMinWind, 1189, 1217, 0.0F, 1.0F},
        {Weather::kMaxWind, 1190, 1218, 0.0F, 1.0F},
    }};

namespace {
// Must be the last index of kRainLabels, which has five entries; UpdateControls relies on it to
// keep the label lookup in range.
constexpr int32_t kHighestRainFrequency = 4;
// Tied to the 0.005 in OnNotify, which is 1 / 200. One step is 80 / 200 = 0.4 for the temperatures
// and 0.005 for the other bounds.
constexpr LONG kRangeSteps = 200;
constexpr const char16_t* kRainLabels[] = {u"PF_VeryLow", u"PF_Low", u"PF_Mid", u"PF_High",
                                           u"PF_VeryHigh"};
constexpr const char16_t* kWeatherFileDescription = u"*.ini | weather settings";

WString CurrentCaption(const char16_t* head, float value)
{
    // The head ends inside an open bracket, which is closed here.
    return head + FloatToWString(value) + u")";
}
} // namespace

int CWeatherDialog::OnInitDialog(WPARAM, LPARAM)
{
    Load();
    const HWND window = GetWindow();
    for (const Range& range : kRanges)
    {
        SetTrackbarRange(window, range.trackbar, 0, kRangeSteps);
    }
    SetTrackbarRange(window, kRain, 0, kHighestRainFrequency);
    UpdateControls(kTrackbars | kEdits);
    ShowCurrent();
    FillSets();
    // With no callback given, the timer arrives at this window as WM_TIMER. Tick rewrites just the
    // four captions, so it does not disturb an edit being typed in.
    SetTimer(window, kTimer, 25, nullptr);
    return 1;
}

void CWeatherDialog::Tick()
{
    ShowCurrent();
}

void CWeatherDialog::Load()
{
    const Weather& weather = AIWEATHERSYSTEM();
    m_values.bounds = weather.bounds;
    m_values.maxWeatherChange = weather.maxWeatherChangePerDay;
    m_values.maxTemperatureChange = weather.maxTemperatureChangePerDay;
    m_values.rainFrequency = weather.rainFrequency;
    // kReset returns to the state of the latest Load, so an import or export moves that point.
    m_saved = m_values;
}

void CWeatherDialog::Apply() const
{
    Weather& weather = AIWEATHERSYSTEM();
    weather.bounds = m_values.bounds;
    weather.rainFrequency = m_values.rainFrequency;
    weather.maxWeatherChangePerDay = m_values.maxWeatherChange;
    weather.maxTemperatureChangePerDay = m_values.maxTemperatureChange;
}

// The flags leave out the kind of control the user is working with: OnNotify passes kEdits and
// EditChanged passes kTrackbars, so text being typed is not replaced by its two-decimal form. The
// rain label and the file name are refreshed in either case.
void CWeatherDialog::UpdateControls(int flags)
{
    const HWND window = GetWindow();
    m_updating = true;
    for (const Range& range : kRanges)
    {
        const float value = m_values.bounds[range.bound];
        if (flags & kTrackbars)
        {
            // A temperature of 10 gives (10 + 30) x 200 / 80 = 100, the middle of the trackbar.
            SetTrackbarPos(window, range.trackbar,
                           ToPosition((value - range.lower) * static_cast<float>(kRangeSteps) /
                                      (range.upper - range.lower)));
        }
        if (flags & kEdits)
        {
            SetNumber(window, range.edit, value, 2);
        }
    }
    if (flags & kTrackbars)
    {
        SetTrackbarPos(window, kRain, m_values.rainFrequency);
    }
    if (flags & kEdits)
    {
        SetNumber(window, kWeatherChange, m_values.maxWeatherChange, 2);
        SetNumber(window, kTemperatureChange, m_values.maxTemperatureChange, 2);
    }
    // Just the label lookup is clamped; m_values keeps the number it was given.
    const int32_t rain = std::clamp(m_values.rainFrequency, 0, kHighestRainFrequency);
    SetText(window, kRainLabel, kRainLabels[rain]);
    WString baseName;
    GetFileBaseName(baseName, AIWEATHERSYSTEM().settingsFile, true);
    SetText(window, kFileName, ToLowerAscii(baseName));
    m_updating = false;
}

void CWeatherDialog::ShowCurrent()
{
    const HWND window = GetWindow();
    const Weather& weather = AIWEATHERSYSTEM();
    SetWindowTextW(GetDlgItem(window, kTemperatureGroup),
                   CurrentCaption(u"Temperature (Cur: ", weather.temperature).c_str());
    SetWindowTextW(GetDlgItem(window, kFogGroup),
                   CurrentCaption(u"Fog (Cur: ", weather.fog).c_str());
    SetWindowTextW(GetDlgItem(window, kWindGroup),
                   CurrentCaption(u"Wind (Cur: ", weather.wind).c_str());
    SetWindowTextW(GetDlgItem(window, kWeatherGroup),
                   CurrentCaption(u"Weather (0 = good / 1 = bad / Cur: ", weather.weather).c_str());
}

void CWeatherDialog::FillSets()
{
    const DialogList sets(GetWindow(), kSets, true);
    size_t chosen = 0;
    // Asked before Clear, which takes the selection with it.
    const bool hadChoice = ChosenSet(chosen);
    sets.Clear();
    const std::vector<Weather::ScheduleEntry>& schedule = AIWEATHERSYSTEM().schedule;
    for (size_t index = 0; index < schedule.size(); ++index)
    {
        // The schedule index travels with the entry as its data, so finding a set does not depend
        // on its place in the box.
        sets.Add(ToWString(static_cast<long>(schedule[index].durationDays)) + u" days: " +
                     FloatToWString(schedule[index].weather),
                 static_cast<LPARAM>(index));
    }
    // Falls back to the first set when nothing was chosen or when the chosen set was the last one
    // and has just been removed.
    if (!hadChoice || chosen >= schedule.size())
    {
        chosen = 0;
    }
    for (LRESULT entry = 0; entry < sets.Count(); ++entry)
    {
        if (static_cast<size_t>(sets.Data(entry)) == chosen)
        {
            sets.Select(entry);
        }
    }
}

// Writes index just when it returns true, and checks it against the schedule as it is now: after a
// removal the box still holds the old entries until FillSets clears it.
bool CWeatherDialog::ChosenSet(size_t& index) const
{
    const DialogList sets(GetWindow(), kSets, true);
    const LRESULT entry = sets.Selection();
    if (entry < 0)
    {
        return false;
    }
    const LPARAM data = sets.Data(entry);
    if (data < 0 || static_cast<size_t>(data) >= AIWEATHERSYSTEM().schedule.size())
    {
        return false;
    }
    index = static_cast<size_t>(data);
    return true;
}

void CWeatherDialog::SetChosen()
{
    size_t index = 0;
    if (!ChosenSet(index))
    {
        return;
    }
    const Weather::ScheduleEntry& entry = AIWEATHERSYSTEM().schedule[index];
    m_updating = true;
    SetNumber(GetWindow(), kSetDays, entry.durationDays, 0);
    SetNumber(GetWindow(), kSetValue, entry.weather, 2);
    m_updating = false;
}

// If the days fail to parse, entry already holds the typed weather value; the callers pass a local
// and use it just on true.
bool CWeatherDialog::TypedSet(Weather::ScheduleEntry& entry) const
{
    return GetNumber(GetWindow(), kSetValue, entry.weather) &&
           GetWholeNumber(GetWindow(), kSetDays, entry.durationDays);
}

// Stores the number without limiting it to the trackbar's range: a typed temperature of 60 gives
// position 225, the trackbar stops at 200 and the weather still gets 60.
void CWeatherDialog::EditChanged(int id)
{
    float* target = nullptr;
    for (const Range& range : kRanges)
    {
        if (range.edit == id)
        {
            target = &m_values.bounds[range.bound];
        }
    }
    if (id == kWeatherChange)
    {
        target = &m_values.maxWeatherChange;
    }
    else if (id == kTemperatureChange)
    {
        target = &m_values.maxTemperatureChange;
    }
    // Text that holds no number stores nothing.
    if (!target || !GetNumber(GetWindow(), id, *target))
    {
        return;
    }
    UpdateControls(kTrackbars);
    Apply();
}

WString CWeatherDialog::ChooseFile(bool open)
{
    WString path;
    ShowFileDialog(nullptr, u"ini", path, open, kWeatherFileDescription);
    return path;
}

void CWeatherDialog::ImportFile()
{
    WString path = ChooseFile(true);
    if (path.empty())
    {
        return;
    }
    // The record's folder and name are taken from the relative path below, so this has to come
    // first.
    MakePathRelative(GetModuleFolder() + u"\\init", path);
    // The weather's import starts from its defaults: a file that is no data
    // record must be refused before it, or it would reset the weather.
    WString recordFolder;
    WString recordName;
    GetFileFolder(recordFolder, path);
    GetFileBaseName(recordName, path, true);
    if (!DataRef(recordName, recordFolder).GetObject())
    {
        ERRORLOG()
            .At(u"Source\\CWeatherDialog", __LINE__)
            .Debug("Weather settings file # is no data record: not imported", path);
        return;
    }
    Weather& weather = AIWEATHERSYSTEM();
    // The file holds no weather range: the import must not reset it.
    const float minWeather = weather.bounds[Weather::kMinWeather];
    const float maxWeather = weather.bounds[Weather::kMaxWeather];
    weather.ImportSettings(path, true);
    weather.bounds[Weather::kMinWeather] = minWeather;
    weather.bounds[Weather::kMaxWeather] = maxWeather;
    // Without this the dialog would keep its old values, and the next Apply would write them over
    // the imported ones.
    Reload();
}

void CWeatherDialog::ExportFile()
{
    const WString path = ChooseFile(false);
    if (path.empty())
    {
        return;
    }
    AIWEATHERSYSTEM().ExportSettings(path);
    Reload();
}

void CWeatherDialog::Reload()
{
    Load();
    UpdateControls(kTrackbars | kEdits);
    FillSets();
}

int CWeatherDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_updating || !header)
    {
        return 0;
    }
    const int id = static_cast<int>(header->idFrom);
    const LONG position = GetTrackbarPos(GetWindow(), id);
    if (id == kRain)
    {
        m_values.rainFrequency = std::min<int32_t>(position, kHighestRainFrequency);
    }
    for (const Range& range : kRanges)
    {
        if (range.trackbar == id)
        {
            // Position 100 gives 80 x 0.5 - 30 = 10 for a temperature, the inverse of the mapping
            // in UpdateControls.
            m_values.bounds[range.bound] =
                (range.upper - range.lower) * (static_cast<float>(position) * 0.005F) + range.lower;
        }
    }
    UpdateControls(kEdits);
    Apply();
    return 1;
}

int CWeatherDialog::OnCommand(WPARAM wParam, LPARAM)
{
    // Otherwise a two-decimal text written by UpdateControls would come back through EditChanged
    // and replace the exact value.
    if (m_updating)
    {
        return 0;
    }
    const int id = LOWORD(wParam);
    Weather& weather = AIWEATHERSYSTEM();
    Weather::ScheduleEntry typed;
    size_t chosen = 0;
    switch (id)
    {
    case kOk:
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    case kReset:
        // Brings back the bounds, the two daily limits and the rain frequency. The schedule is not
        // part of the copy, so added, changed or removed sets stay as they are.
        m_values = m_saved;
        UpdateControls(kTrackbars | kEdits);
        Apply();
        FillSets();
        return 1;
    case kAddSet:
        if (TypedSet(typed))
        {
            weather.schedule.push_back(typed);
        }
        FillSets();
        return 1;
    case kUpdateSet:
        if (ChosenSet(chosen) && TypedSet(typed))
        {
            weather.schedule[chosen] = typed;
        }
        FillSets();
        return 1;
    case kRemoveSet:
        if (ChosenSet(chosen))
        {
            weather.RemoveScheduleEntry(static_cast<uint32_t>(chosen));
        }
        FillSets();
        return 1;
    case kSets:
        SetChosen();
        return 1;
    case kImport:
        ImportFile();
        return 1;
    case kExport:
        ExportFile();
        return 1;
    default:
        break;
    }
    if (HIWORD(wParam) != EN_CHANGE)
    {
        return 0;
    }
    // The edits of a set also end up here; EditChanged finds no target for them, as their text
    // waits for the add and update buttons.
    EditChanged(id);
    return 1;
}

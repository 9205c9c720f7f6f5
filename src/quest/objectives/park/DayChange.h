#pragma once
// A day passed: the event the calendar posts once a game day (day-changed
// flag set) and the base of every park figure objective, which is registered
// under the day-change code, keeps its own code for saving and shows a status
// text beside itself in the quest list.

#include "core/StringConvert.h"
#include "quest/Objective.h"

#include <cstdint>

struct ObjectiveEvent;

class DayChange : public Objective
{
public:
    DayChange() : DayChange(OwnCodeTag{425}) {}
    // An event; other posters than the calendar leave the flag clear.
    explicit DayChange(bool dayChanged) : DayChange() { m_bDayChanged = dayChanged; }
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    WString GetText() const override { return m_sStatus; }
    // Copies the event's day flag; never reports a change.
    bool Evaluate(const Objective& event) override;

    bool IsDayChanged() const { return m_bDayChanged; }

protected:
    struct OwnCodeTag
    {
        int32_t code;
    };
    // Registered under the day-change code, saved under its own.
    explicit DayChange(OwnCodeTag ownCode) : Objective(425) { m_ownCode = ownCode.code; }

    // Stores the text and refreshes the quest list when it differs.
    void SetStatus(const WString& status);
    void SetStatus(int64_t value) { SetStatus(ToWString(value)); }
    void SetPercentStatus(int64_t value) { SetStatus(ToWString(value) + u"%"); }
    void SetRatioStatus(int64_t first, int64_t second)
    {
        SetStatus(ToWString(first) + u"/" + ToWString(second));
    }

    bool m_bDayChanged = false;
    WString m_sStatus;
};

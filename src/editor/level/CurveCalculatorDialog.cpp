/*
 * Computes a radius from a length and an angle in degrees at opening and after each edit of either
 * input, and shows it in a third field.
 */
#include "editor/level/CurveCalculatorDialog.h"

#include "editor/DialogFields.h"
#include "objects/MathConstants.h"

#include <cmath>

using namespace DialogFields;

int CurveCalculatorDialog::OnInitDialog(WPARAM, LPARAM)
{
    m_angle = 5.0F;
    m_length = 100.0F;
    // Filling the fields can raise EN_CHANGE; the flag keeps OnCommand from computing until both
    // are filled.
    m_updating = true;
    SetNumber(GetWindow(), kLength, m_length, kDefaultForm);
    SetNumber(GetWindow(), kAngle, m_angle, kDefaultForm);
    SetNumber(GetWindow(), kRadius, 0.0, kDefaultForm);
    m_updating = false;
    Compute();
    return 1;
}

int CurveCalculatorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != EN_CHANGE || (id != kLength && id != kAngle))
    {
        return 0;
    }
    if (!m_updating)
    {
        // Text that is no number (a lone "-" while typing) keeps the last value.
        GetNumber(GetWindow(), id, id == kLength ? m_length : m_angle);
        Compute();
    }
    return 1;
}

void CurveCalculatorDialog::Compute()
{
    const float turn = std::atan(m_angle * DegToRad);
    const float radius = turn != 0.0F ? m_length / turn : 0.0F;
    // Catches a zero angle, a zero length, inputs of opposite sign and NaN; two negative inputs
    // still give a positive radius.
    if (turn == 0.0F || !(radius > 0.0F))
    {
        SetText(GetWindow(), kRadius, u"no result");
        return;
    }
    SetNumber(GetWindow(), kRadius, radius, kDefaultForm);
}

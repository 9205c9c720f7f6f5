#pragma once
// A calculator for laying curved ways: the curve radius that a segment
// length and a turn angle per segment give, recomputed while typing.

#include "editor/ResourceDialog.h"

class CurveCalculatorDialog final : public ResourceDialog<CurveCalculatorDialog>
{
public:
    static constexpr WORD kResource = 131;
    static constexpr int kLength = 1211;
    static constexpr int kAngle = 1212;
    static constexpr int kRadius = 1331;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Compute();

    float m_angle = 0.0F;
    float m_length = 0.0F;
};

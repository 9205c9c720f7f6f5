#pragma once
// The need code table as the variable schema reads it. Answers from the
// tables of NeedCodes, which must be built while the schema runs.

#include "ai/codes/NeedTableView.h"

class NeedCodeTableView final : public NeedTableView
{
public:
    std::string_view Name(int32_t code) const override;
    HashKey NeedKey(int32_t code) const override;
    float InitialSatisfaction(int32_t code) const override;
    bool IsListNeed(int32_t code) const override;
};

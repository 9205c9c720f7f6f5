/*
 * Answers each query by indexing the matching NeedCodes table, with no range check; Name hands out
 * a view of the stored text, not a copy.
 */
#include "ai/codes/NeedCodeTableView.h"

#include "ai/codes/NeedCodes.h"

std::string_view NeedCodeTableView::Name(int32_t code) const
{
    return NeedCodes::Name[code];
}

HashKey NeedCodeTableView::NeedKey(int32_t code) const
{
    return NeedCodes::NeedKey[code];
}

float NeedCodeTableView::InitialSatisfaction(int32_t code) const
{
    return NeedCodes::InitialSatisfaction[code];
}

bool NeedCodeTableView::IsListNeed(int32_t code) const
{
    return NeedCodes::IsFlagSet(static_cast<NeedCode>(code));
}

/*
 * Turns the guest book's parallel lists into rows and clamps values for the bars. The stored size
 * and the label list together bound the number of rows; the other lists are read through
 * ElementOf, which gives null past their end.
 */
#include "panels/statistics/GuestBookRow.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

template <typename T> const T* ElementOf(const STDvector<T>* list, size_t index)
{
    return list && index < list->size() ? &(*list)[index] : nullptr;
}

} // namespace

bool GuestBookRow::Read(const GameObject& book, std::vector<GuestBookRow>& rows)
{
    const uint32_t* size = book.FindVariableQuiet<uint32_t>(BLOGSIZE);
    // The caller's rows stay untouched in this case, as they are cleared further down.
    if (!size)
    {
        return false;
    }
    const auto* labels = book.FindVariableQuiet<STDvector<String>>(BLOGTEXTLABELLIST);
    const auto* authors = book.FindVariableQuiet<STDvector<WString>>(BLOGAUTHORLIST);
    const auto* satisfactions = book.FindVariableQuiet<STDvector<float>>(BLOGSATISFACTIONLIST);
    const auto* levels = book.FindVariableQuiet<STDvector<uint32_t>>(BLOGLEVELLIST);
    // A size of 5 with 3 labels gives 3 rows; no label list gives none, and the result is still
    // true.
    const size_t count = std::min<size_t>(*size, labels ? labels->size() : 0);
    rows.clear();
    rows.reserve(count);
    // The index is compared before it is decremented, so it runs from count - 1 down to 0 without
    // wrapping.
    for (size_t i = count; i-- > 0;)
    {
        GuestBookRow& row = rows.emplace_back();
        row.textKey = (*labels)[i];
        if (const WString* author = ElementOf(authors, i))
        {
            row.author = *author;
        }
        if (const float* satisfaction = ElementOf(satisfactions, i))
        {
            row.satisfaction = *satisfaction;
        }
        if (const uint32_t* level = ElementOf(levels, i))
        {
            row.level = static_cast<float>(*level) * 0.2f;
        }
    }
    return true;
}

float GuestBookRow::BarFraction(float value)
{
    // The negation catches NaN, which would also fail a test for <= 0.
    if (!(value > 0.0f))
    {
        return 0.0f;
    }
    return std::min(value, 1.0f);
}

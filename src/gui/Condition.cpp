/*
 * Evaluates a set of callbacks by stopping at the first one that settles the answer, requirements
 * before alternatives.
 */
#include "gui/Condition.h"

namespace gui {
namespace {

// Empty std::function entries are skipped, since calling one would throw std::bad_function_call;
// an empty list therefore passes.
template <typename List, typename Call> bool AllAnswer(const List& list, bool wanted, Call call)
{
    for (const auto& test : list)
    {
        if (test && call(test) != wanted)
        {
            return false;
        }
    }
    return true;
}

template <typename List, typename Call> bool AnyAnswers(const List& list, bool wanted, Call call)
{
    for (const auto& test : list)
    {
        if (test && call(test) == wanted)
        {
            return true;
        }
    }
    return false;
}

} // namespace

bool Condition::Check() const
{
    const auto plain = [](const Test& test) { return test(); };
    const auto with = [this](const TestWith& test) { return test(this); };
    if (!AllAnswer(requireTrue, true, plain) || !AllAnswer(requireFalse, false, plain) ||
        !AllAnswer(requireTrueWith, true, with) || !AllAnswer(requireFalseWith, false, with))
    {
        return false;
    }
    // With no alternatives the requirements alone decide. The test counts entries, so a list
    // holding just an empty function still fails below.
    if (anyTrue.empty() && anyFalse.empty() && anyTrueWith.empty() && anyFalseWith.empty())
    {
        return true;
    }
    return AnyAnswers(anyTrue, true, plain) || AnyAnswers(anyFalse, false, plain) ||
           AnyAnswers(anyTrueWith, true, with) || AnyAnswers(anyFalseWith, false, with);
}

} // namespace gui

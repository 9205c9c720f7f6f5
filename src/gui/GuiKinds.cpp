/*
 * Draws one number per enumerator for four families of kinds and keeps them in arrays indexed by
 * the enumerator. KindOf and EventOf are lookups into that one shared table, which is filled on
 * first use and constant from then on.
 */
#include "gui/GuiKinds.h"

#include "objects/registration/GuiKindNumbers.h"

#include <array>
#include <cstddef>

namespace gui {
namespace {

// Sized by the enum's Count, so a new enumerator before Count gets its slot and number without a
// change here.
template <typename E> using Numbers = std::array<int32_t, static_cast<size_t>(E::Count)>;

// Each family takes its numbers in its fixed order, all at once.
struct DrawnKinds
{
    Numbers<WidgetKind> widgets{};
    Numbers<GuiEvent> events{};
    Numbers<ControllerKind> controllers{};
    Numbers<ControllerEvent> controllerEvents{};

    // An enumerator's place decides which draw it gets: WidgetKind::Text has index 1 and takes the
    // second component number. Placeholders such as Unused14 use up a number too, so removing one
    // would shift those after it.
    DrawnKinds()
    {
        GuiKindNumbers& numbers = GuiKindNumbers::Instance();
        for (int32_t& kind : widgets)
        {
            kind = static_cast<int32_t>(numbers.NextComponentKind());
        }
        for (int32_t& event : events)
        {
            event = static_cast<int32_t>(numbers.NextEventKind());
        }
        for (int32_t& kind : controllers)
        {
            kind = static_cast<int32_t>(numbers.NextControllerKind());
        }
        for (int32_t& event : controllerEvents)
        {
            event = static_cast<int32_t>(numbers.NextControllerNotificationKind());
        }
    }
};

const DrawnKinds& Drawn()
{
    // A function-local static, so the numbers are drawn once, even when another static's
    // constructor asks first.
    static const DrawnKinds drawn;
    return drawn;
}

} // namespace

int32_t KindOf(WidgetKind kind)
{
    return Drawn().widgets[static_cast<size_t>(kind)];
}

int32_t EventOf(GuiEvent event)
{
    return Drawn().events[static_cast<size_t>(event)];
}

int32_t KindOf(ControllerKind kind)
{
    return Drawn().controllers[static_cast<size_t>(kind)];
}

int32_t EventOf(ControllerEvent event)
{
    return Drawn().controllerEvents[static_cast<size_t>(event)];
}

} // namespace gui

/*
 * Describes the stencil property as one field list that serves streaming, comparison, copying and
 * debug output. The order of the streamed entries is the file layout, so moving one breaks
 * existing files.
 */
#include "engine/main/properties/NiStencilProperty.h"

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
// Indexed by the enum value: entry 4 has to be TEST_GREATER because that enumerator is 4. A value
// beyond the table is refused on loading as an unknown mode.
const char* const TestNames[] = {"TEST_NEVER",        "TEST_LESS",    "TEST_EQUAL",
                                 "TEST_LESSEQUAL",    "TEST_GREATER", "TEST_NOTEQUAL",
                                 "TEST_GREATEREQUAL", "TEST_ALWAYS"};
const char* const ActionNames[] = {"ACTION_KEEP",      "ACTION_ZERO",      "ACTION_REPLACE",
                                   "ACTION_INCREMENT", "ACTION_DECREMENT", "ACTION_INVERT"};
const char* const DrawNames[] = {"DRAW_CCW_OR_BOTH", "DRAW_CCW", "DRAW_CW", "DRAW_BOTH"};
} // namespace

constexpr auto NiStencilProperty::Fields()
{
    // m_eTest is listed twice: the first entry streams, compares and copies it right after the
    // enable flag, the second only prints it, after the mask. Merging the two would change the
    // file layout or the debug order.
    return std::tuple{
        NiField(&Self::m_bEnable, "m_bEnable"),
        NiCheckedEnumField(&Self::m_eTest, "m_eTest", TestNames, NiUnknownPropertyMode)
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
        NiField(&Self::m_uiRef, "m_uiRef"),
        NiField(&Self::m_uiMask, "m_uiMask"),
        NiCheckedEnumField(&Self::m_eTest, "m_eTest", TestNames, NiUnknownPropertyMode).DebugOnly(),
        NiCheckedEnumField(&Self::m_eFailAction, "m_eFailAct", ActionNames, NiUnknownPropertyMode),
        NiCheckedEnumField(&Self::m_eZFailAction, "m_eZFailAct", ActionNames,
                           NiUnknownPropertyMode),
        NiCheckedEnumField(&Self::m_ePassAction, "m_ePassAct", ActionNames, NiUnknownPropertyMode),
        NiCheckedEnumField(&Self::m_eDrawMode, "m_eDrawMode", DrawNames, NiUnknownPropertyMode),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiStencilProperty, NiProperty);

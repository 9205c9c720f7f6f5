/*
 * Overlays a screen's look with whatever the given record holds, going through the RecordValues
 * helpers so that a missing key keeps the present value. Reading a second record therefore layers
 * it over the first, and durations arrive as milliseconds and are stored as ticks.
 */
#include "gui/style/ScreenLook.h"

#include "gui/style/RecordValues.h"

namespace gui {

void ScreenLook::Read(DataRef& record)
{
    ReadRecordValue(record, "guifont", font);
    ReadRecordValue(record, "guifontsize", fontSize);
    ReadRecordColor(record, "guitextcolor", textColor);
    ReadRecordColor(record, "guitextshadowcolor", textShadowColor);
    ReadRecordValue(record, "guishadowstrength", shadowStrength);
    ReadRecordTicks(record, "guitimemovingin", timeMovingIn);
    ReadRecordTicks(record, "guitimemovingout", timeMovingOut);
    ReadRecordTicks(record, "guitimeturningonlight", timeTurningOnLight);
    ReadRecordTicks(record, "guitimeturningofflight", timeTurningOffLight);
    // Lookup uses this exact spelling; changing it would leave the value untouched for records
    // that hold the key as it stands.
    ReadRecordValue(record, "guiitemsresizover", itemsResizeOver);
    ReadRecordValue(record, "guiitemsresizepressed", itemsResizePressed);
    ReadRecordTicks(record, "guiitemsresizetime", itemsResizeTime);
    ReadRecordTicks(record, "guiitemsshowing", itemsShowing);
    ReadRecordValue(record, "guitextalignmenthor", textAlignmentHor);
    ReadRecordValue(record, "guitextalignmentver", textAlignmentVer);
    ReadRecordValue(record, "guitextalignment", textAlignment);
    ReadRecordValue(record, "guistartposmoveingin", startPosMovingIn);
}

} // namespace gui

/*
 * Changes a row's state bits and turns them into icon visibility; setting a bit leaves the icons
 * as they were until UpdateStateIcons runs.
 */
#include "screens/maps/GuiMapSelectionEntry.h"

#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"

GuiMapSelectionEntry::GuiMapSelectionEntry()
    : Container(gui::KindOf(gui::WidgetKind::Container), nullptr)
{
}

void GuiMapSelectionEntry::SetStateBit(uint32_t bit, bool on)
{
    state = on ? (state | bit) : (state & ~bit);
}

void GuiMapSelectionEntry::UpdateStateIcons()
{
    const bool unlocked = (state & kUnlocked) != 0;
    const bool solved = (state & kSolved) != 0;
    // The lock wins over solved: state 0x4 shows the locked icon, 0x6 the solved one.
    if (lockedIcon)
    {
        lockedIcon->SetVisible(!unlocked);
    }
    if (unlockedIcon)
    {
        unlockedIcon->SetVisible(unlocked && !solved);
    }
    if (solvedIcon)
    {
        solvedIcon->SetVisible(unlocked && solved);
    }
}

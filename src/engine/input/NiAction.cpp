/*
 * Maps an action's semantic to a control number by trying one range of semantics after another.
 * Numbers repeat between ranges: the first pad button, mouse axis and mouse button all give 0, so
 * the semantic is still needed to tell them apart.
 */
#include "engine/input/NiAction.h"

NI_IMPLEMENT_CLASS(NiAction, NiObject);

int32_t NiAction::SemanticToControl(uint32_t semantic)
{
    static constexpr int32_t kSticks[8] = {0x10001, 0x10002, 0x20001, 0x20002,
                                           0x40001, 0x40002, 0x80001, 0x80002};
    if (semantic >= 0x10000001 && semantic <= 0x10000008)
    {
        // 0x10000003 takes entry 2, which is 0x20001.
        return kSticks[semantic - 0x10000001];
    }
    if (semantic >= 0x10000100 && semantic <= 0x1000010F)
    {
        return static_cast<int32_t>(semantic - 0x10000100);
    }
    if (semantic >= 0x40000001 && semantic <= 0x40000003)
    {
        return static_cast<int32_t>(semantic - 0x40000001);
    }
    if (semantic >= 0x40001000 && semantic <= 0x40001007)
    {
        return static_cast<int32_t>(semantic - 0x40001000);
    }
    // 0x2000001E gives key code 0x1E; with bit 0x10000 set it would give -1.
    if ((semantic & 0xF0000000) == KEYBOARD_BIT && !(semantic & 0x10000))
    {
        return static_cast<int32_t>(semantic & ~KEYBOARD_BIT);
    }
    return -1;
}

#pragma once
// The header of the object information panels, apart from the page: the
// object's name, the price, fee or salary row, the sales or value row, the
// maintenance row and the satisfaction and attractiveness bars. A row whose
// text stays empty stays hidden.

#include "core/Strings.h"

#include <cstdint>
#include <vector>

class GameObject;

struct ObjectInfoHeader
{
    // What the header depends on besides the object.
    struct Context
    {
        int32_t kind = 0;
        uint32_t mode = 1;
        // The planned length in cells of the way, fence or rail being built.
        float costLength = 0.0f;
        bool canRename = true;
        bool groundCell = false;
        bool editorDialogOpen = false;
        // The focus selection, whose sale values the value row sums.
        std::vector<uint32_t> focusedIds;
        float warningThreshold = 0.5f;
    };
    struct Bar
    {
        bool shown = false;
        float value = 0.0f;
        float second = 0.0f;
        bool warn = false;
        WString label;
    };

    bool renameVisible = false;
    WString name;
    WString feeLabel;
    WString feeValue;
    WString maintenanceLabel;
    WString maintenanceValue;
    WString salesLabel;
    WString salesValue;
    Bar satisfaction;
    Bar attractiveness;

    static ObjectInfoHeader Compute(GameObject& object, const Context& context);
};

#pragma once
// The animal list as the status windows reach it: the animal its selected row
// shows, and hiding the list when a status window takes its place.

#include <cstdint>

class GuiAnimalListLink
{
public:
    virtual ~GuiAnimalListLink() = default;

    // The object id of the selected row's animal; 0 without a selected row.
    virtual uint32_t GetSelectedAnimalId() const = 0;
    virtual void HideList() = 0;
};

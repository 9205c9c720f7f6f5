#pragma once
// The frame's draw list: the graphics the draw walk found, in a list that
// grows from its start size up to its most records and keeps its storage
// from frame to frame. Sorted by resource, then far to near.

#include <cstdint>
#include <vector>

class GameObject;
class GraphicObject;

class SceneDrawList
{
public:
    static constexpr uint16_t StartSize = 1024;
    static constexpr uint16_t MaxSize = 65535;

    struct Record
    {
        GraphicObject* graphic = nullptr;
        GameObject* object = nullptr;
        int32_t iconCategory = 0;
        uint16_t customIcon = 0;
    };

    // Back to the start size with every cursor at 0.
    void Reset();
    // Empties the list for a new walk, keeping its storage.
    void Clear();
    // False when the list is full.
    bool Add(GraphicObject* graphic, GameObject* object);
    void Sort();

    // Records in use are [0, count); forward and backward are the two read
    // cursors, end the count the last walk saw.
    std::vector<Record> records;
    uint16_t count = 0;
    uint16_t forward = 0;
    uint16_t backward = 0;
    uint16_t end = 0;
};

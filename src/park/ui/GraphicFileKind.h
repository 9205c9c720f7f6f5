#pragma once
// The kinds of graphic files the registry's scan records, by the extension it
// looked for.

#include <cstdint>

enum GraphicFileKind : int32_t
{
    GRAPHIC_NONE = 0,
    GRAPHIC_BMP = 1,
    GRAPHIC_PNG = 2,
    GRAPHIC_TGA = 3,
    GRAPHIC_DDS = 4,
    GRAPHIC_NIF = 5,
    GRAPHIC_KFM = 6,
    GRAPHIC_KF = 7,
    GRAPHIC_SPT = 8
};

inline bool IsImageKind(int32_t kind)
{
    return kind >= GRAPHIC_BMP && kind <= GRAPHIC_DDS;
}

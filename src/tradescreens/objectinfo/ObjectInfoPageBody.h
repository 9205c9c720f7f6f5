#pragma once
// What a page of the selection's object information panel shows for its
// object: the rows of the two- or three-column layout, or one free text
// (local messages, guest book), or a switch to another page.

#include "tradescreens/objectinfo/ObjectInfoRow.h"

#include <cstdint>

class GameObject;

struct ObjectInfoPageBody
{
    // 0 free text, 1 two columns, 2 three columns.
    int32_t layout = 1;
    ObjectInfoRows rows;
    WString freeText;
    // The page to switch to instead (then shown with an immediate update); 0 for none.
    int32_t switchToPage = 0;

    // The body of the page; focused is false for a ground cell, refreshOnly keeps the body.
    static ObjectInfoPageBody Fill(GameObject& object, int32_t page, bool focused,
                                   bool refreshOnly);
};

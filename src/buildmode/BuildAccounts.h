#pragma once
// The accounts on which build mode books objects and ground.

#include "core/Strings.h"

class GameObject;

class BuildAccounts
{
public:
    // "plant" for a PLANT, "animal" for an ANIMAL, else "construction".
    static String ForObject(const GameObject& object);
    static String Ground() { return "ground"; }
    static String Construction() { return "construction"; }
};

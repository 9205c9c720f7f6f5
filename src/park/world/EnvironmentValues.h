#pragma once
// The sums over the cells around an object that visitors judge their
// surroundings by; the caller selects which sums it wants.

struct EnvironmentValues
{
    float plants = 0.0f;
    float animals = 0.0f;
    float decoration = 0.0f;
    float roughness = 0.0f;
    float dirt = 0.0f;
    float freeShare = 0.0f;

    bool wantPlants = false;
    bool wantAnimals = false;
    bool wantDecoration = false;
    bool wantRoughness = false;
    bool wantDirt = false;
    bool wantFreeShare = false;
};

#pragma once
// The fingerprint of the running game that replay regression runs compare:
// the SHA-1, as 40 hex digits, of the text a save of the current world
// writes, followed by the states of the program's two random generators.
// Equal worlds and generators give equal digests on every run.

#include "core/Strings.h"

class WorldDigest
{
public:
    // The text that is hashed; empty when the world cannot be saved.
    static String Text();
    // Empty when the world cannot be saved.
    static String Compute();
    // The digest of the world's objects alone, each written as a save writes
    // it, without the clocks, the level's file name, the weather and the
    // generators that a load and its first tick move on. It covers every
    // object of the location, also NOSAVE ones, which a save leaves out (the
    // objects of users belong to their profiles), and leaves out the announcements
    // scanners have yet to classify, which a load makes anew; empty when the
    // objects cannot be written.
    static String ComputeObjects();

private:
    static String Digest(const String& text);
};

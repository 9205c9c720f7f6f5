#pragma once
// Sends the engine's and the texture loader's reports of refused files to the
// log as console entries, one each: "<file>: <reason>". A refused file is no reason to end the
// program, which an error entry would do once the game's listeners are installed.

// Called once at start-up, before the engine reads any file.
void InstallEngineErrorLog();
// Back to the engine's default, which drops reports.
void RemoveEngineErrorLog();

#pragma once
// Sends the engine's reports of refused files to the error log, one entry
// each: "<file>: <reason>".

// Called once at start-up, before the engine reads any file.
void InstallEngineErrorLog();
// Back to the engine's default, which drops reports.
void RemoveEngineErrorLog();

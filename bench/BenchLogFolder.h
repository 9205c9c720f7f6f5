#pragma once
// The log of a benchmark program goes to a temporary folder of its own, removed at exit: the
// log's default folder beside the program does not exist there, and every entry would end in a
// report that the log file cannot be written. A service made anew after the services were
// destroyed starts in that default folder again, so a benchmark that destroys them between its
// runs calls this again when it makes them anew.
void UseBenchLogFolder();

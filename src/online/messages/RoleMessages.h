#pragma once
// The message factory's create functions of each role: the messages a client receives, and
// those the location service (with the login service it hosts) receives.

void RegisterClientMessages();
void RegisterLocationServiceMessages();

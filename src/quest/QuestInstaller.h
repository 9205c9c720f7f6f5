#pragma once
// The quest system, which park objects and the user manager reach through the
// park context; in developer mode quest files are looked up afresh each time.
class Application;

class QuestInstaller
{
public:
    static void Install(const Application& application);
};

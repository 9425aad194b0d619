#pragma once
// Restarting the application is how a game ends. The game asks; the application decides what a
// restart means where it runs (the desktop re-executes itself, a headless run reports it).
namespace Kilnvale {

class ApplicationRestart {
public:
    static void Request();
    static bool Requested();
    static void Clear();
    // True inside a development editor, where a restart does nothing.
    static bool InEditor() { return false; }
};

}  // namespace Kilnvale

#pragma once
namespace Kilnvale {

// Adds what the game requires of its content to the content check: the data tables read as their
// rows, the configuration's scene ids, the dictionary, the levels and their result bands, and the
// main scene's step hierarchy.
void AddGameContentChecks();

}  // namespace Kilnvale

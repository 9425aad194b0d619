/*
 * Goes through the library's probe files and reports each one that cannot be read, does not parse
 * or carries another name than its file. A bad file adds one error and the loop goes on to the
 * next.
 */
#include "game/shaping/ProbeSetCheck.h"

#include "engine/content/ContentCheck.h"
#include "game/shaping/ProbeData.h"

namespace Kilnvale {

void CheckProbeSets(engine::ContentLibrary& library, std::vector<engine::ContentError>& errors) {
    for (const std::string& name : library.List(engine::ContentKind::Probe)) {
        const std::string file = library.FindFile(engine::ContentKind::Probe, name);
        std::string text, error;
        if (!library.ReadText(engine::ContentKind::Probe, name, text, error)) {
            errors.push_back({file, "", "", error});
            continue;
        }
        ProbeData set;
        if (auto result = ProbeData::FromJson(text, set); !result) {
            errors.push_back({file, "", "", "not a probe set: " + result.ErrorText()});
            continue;
        }
        // Drops any folder part: "a/b" gives "b". Without a slash, npos + 1 wraps to 0 and the
        // whole name is kept.
        const std::string base = name.substr(name.find_last_of('/') + 1);
        if (set.name != base)
            errors.push_back({file, "", "name", "the set is named \"" + set.name + "\" but its file \"" + base + "\""});
    }
}

void AddProbeSetContentCheck() { engine::AddContentCheck({"probe sets", CheckProbeSets}); }

}  // namespace Kilnvale

#pragma once
// The local SDK's analytics: one JSON object per line in a file of the user's data folder,
//   {"label": "...", "params": {...}, "time": "2025-01-31T08:15:00.250Z"}
// Nothing reaches the file before the player has agreed to it; until then events wait in
// memory, and a refusal drops them.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kilnvale {

class AnalyticsLog {
public:
    // $XDG_DATA_HOME/kilnvale/analytics.jsonl, else ~/.local/share/kilnvale/analytics.jsonl;
    // empty when there is no home folder (see framework::UserFolder).
    static std::string DefaultPath();

    // Empty: no file; events are recorded and dropped (headless runs and tests).
    explicit AnalyticsLog(std::string path = {});

    const std::string& Path() const { return path_; }
    bool HasConsent() const { return consent_; }
    std::size_t PendingCount() const { return pending_.size(); }

    // With consent the waiting events are written at once.
    void GiveConsent();
    void DiscardPending() { pending_.clear(); }

    void Record(const std::string& label, nlohmann::ordered_json params);

private:
    void Append(const std::vector<std::string>& lines);

    std::string path_;
    bool consent_ = false;
    bool warned_ = false;
    std::vector<std::string> pending_;
};

}  // namespace Kilnvale

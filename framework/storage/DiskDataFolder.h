#pragma once
// A data folder on disk. Writes go through a temporary file and a rename; after every change the
// persist hook runs, so that a build whose files live in a browser's storage can flush them.
#include <functional>

#include "framework/storage/DataFolder.h"

namespace framework {

class DiskDataFolder : public DataFolder {
public:
    // The folder is made on the first write.
    explicit DiskDataFolder(std::string path) : path_(std::move(path)) {}

    std::vector<std::string> List() const override;
    bool Read(const std::string& name, std::string& out, std::size_t maxBytes, std::string& error) const override;
    bool Write(const std::string& name, std::string_view content, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
    std::string Where() const override { return path_; }

private:
    std::string FilePath(const std::string& name) const;

    std::string path_;
};

}  // namespace framework

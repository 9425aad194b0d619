#pragma once
// A data folder that lives as long as the object: headless runs keep their pieces here unless
// they are given a folder on disk.
#include <map>

#include "framework/storage/DataFolder.h"

namespace framework {

class MemoryDataFolder : public DataFolder {
public:
    std::vector<std::string> List() const override;
    bool Read(const std::string& name, std::string& out, std::size_t maxBytes, std::string& error) const override;
    bool Write(const std::string& name, std::string_view content, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
    std::string Where() const override { return "memory"; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace framework

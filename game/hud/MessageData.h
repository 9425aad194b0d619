#pragma once
// What the message box shows: a title and a body text, already localized.
#include <string>
#include <utility>

namespace Kilnvale {

class MessageData {
public:
    MessageData(std::string tip, std::string content) : mTip(std::move(tip)), mContent(std::move(content)) {}

    const std::string& MTip() const { return mTip; }
    const std::string& MContent() const { return mContent; }

private:
    std::string mTip;
    std::string mContent;
};

}  // namespace Kilnvale

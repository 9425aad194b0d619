#pragma once
// A notification of the publisher SDK: handlers are called in the order they were attached.
#include <functional>
#include <utility>
#include <vector>

namespace Kilnvale {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Clear() { handlers_.clear(); }
    int Count() const { return static_cast<int>(handlers_.size()); }

    // Handlers attached while this runs wait for the next notification.
    void Fire(Args... args) const {
        const auto handlers = handlers_;
        for (const Handler& h : handlers) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace Kilnvale

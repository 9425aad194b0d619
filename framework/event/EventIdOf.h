#pragma once
// A distinct event id per event-args type, handed out once per process on first use.
#include <atomic>

namespace framework {

namespace detail {
inline int NextEventId() {
    static std::atomic<int> next{1000};
    return next++;
}
}  // namespace detail

template <class T>
int EventIdOf() {
    static const int id = detail::NextEventId();
    return id;
}

}  // namespace framework

#pragma once

namespace Korvel {

/// Counts one level of a recursion that content drives, so that it ends in an error rather than a stack overflow.
template <class Error>
class [[nodiscard]] DepthGuard {
public:
    DepthGuard(int& depth, int limit, const char* problem) : _depth(depth) {
        if (_depth >= limit) throw Error(problem);
        ++_depth;
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

}  // namespace Korvel

#include "call_trace.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace qv::tk {

namespace {

std::string functionName(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_sname == nullptr) {
        return "??";
    }
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    // Names that are not mangled, such as main, fail to demangle and are used as they are.
    return status == 0 && demangled ? demangled.get() : info.dli_sname;
}

} // namespace

std::string callTrace(int skipFrames) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string trace;
    // Frame 0 is callTrace itself, hence the extra one.
    for (int i = skipFrames + 1; i < count; ++i) {
        trace += functionName(frames[static_cast<std::size_t>(i)]);
        trace += '\n';
    }
    return trace;
}

} // namespace qv::tk

// Gives up on the work in hand, with a message for whoever wrote the content.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace lumenwick::pack {

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lumenwick::pack

// Something that happens to a widget, and those who want to hear of it.
#pragma once

#include <functional>
#include <list>

namespace lumenwick {

template <class... Args>
class Event {
 public:
  void AddListener(std::function<void(Args...)> listener) {
    _listeners.push_back(std::move(listener));
  }

  void Invoke(Args... args) const {
    for (const auto& listener : _listeners) listener(args...);
  }

 private:
  std::list<std::function<void(Args...)>> _listeners;  // a running listener may add another
};

}  // namespace lumenwick

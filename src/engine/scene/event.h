#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a subscriber on its event for as long as it is held.
class [[nodiscard]] Subscription {
 public:
  Subscription();
  Subscription(Subscription&&) noexcept;
  Subscription& operator=(Subscription&&) noexcept;
  ~Subscription();

 private:
  template <class...>
  friend class Event;

  std::shared_ptr<bool> token;
};

/// Calls its subscribers in the order they were added. They may subscribe, unsubscribe or raise during a raise.
/// Components subscribe with Component::Listen or ListenWhileEnabled.
template <class... Args>
class Event {
 public:
  Event() {}
  ~Event() {}

  Subscription Subscribe(std::function<void(Args...)> handler) {
    if (raising == 0) std::erase_if(subscribers, [](const auto& subscriber) { return subscriber->token.expired(); });
    Subscription subscription;
    subscription.token = std::make_shared<bool>();
    subscribers.push_back(std::make_unique<Subscriber>(Subscriber{subscription.token, std::move(handler)}));
    return subscription;
  }

  void Raise(Args... args) {
    ++raising;
    for (std::size_t i = 0, count = subscribers.size(); i < count; ++i) {
      if (!subscribers[i]->token.expired()) subscribers[i]->handler(args...);
    }
    --raising;
  }

  bool HasSubscribers() const {
    return std::any_of(subscribers.begin(), subscribers.end(),
                       [](const auto& subscriber) { return !subscriber->token.expired(); });
  }

 private:
  struct Subscriber {
    std::weak_ptr<bool> token;
    std::function<void(Args...)> handler;
  };

  std::vector<std::unique_ptr<Subscriber>> subscribers;
  int raising = 0;
};

extern template class Event<>;
extern template class Event<bool>;

}  // namespace engine

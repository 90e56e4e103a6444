/*
 * Holds the single instantiation of the two event types that the header declares extern, along
 * with Subscription's defaulted members.
 */
#include "engine/scene/event.h"

namespace engine {

Subscription::Subscription() = default;
Subscription::Subscription(Subscription&&) noexcept = default;
Subscription& Subscription::operator=(Subscription&&) noexcept = default;
Subscription::~Subscription() = default;

template class Event<>;
template class Event<bool>;

}  // namespace engine

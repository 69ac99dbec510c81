// The base of a listener class whose walk interest follows from the operations it overrides: a
// handler added to the class is called without a second list to keep in step, and a class
// derived from it that was not made the same way is refused on its first walk.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "pkg/metadata/grammar/tree/listener.h"

namespace grammar {

namespace listener_internal {

inline std::string readableName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

}  // namespace listener_internal

/// `class L : public ListenerOf<L>` (or `ListenerOf<L, AnotherListener>` to extend one): the walk
/// calls exactly the operations that L or a class between it and BaseTeradataStatementListener
/// overrides (InterestOf<L>). A class derived from L must be made the same way: one that
/// derives from L directly would have its own handlers skipped, so its walk throws
/// std::logic_error instead.
template <class Self, class Base = BaseTeradataStatementListener>
class ListenerOf : public Base {
 public:
  using Base::Base;

  const ListenerInterest& Interest() const override {
    static constexpr ListenerInterest kInterest = InterestOf<Self>();
    if (typeid(*this) != typeid(Self)) {
      throw std::logic_error("listener " + listener_internal::readableName(typeid(*this)) +
                             " derives from " + listener_internal::readableName(typeid(Self)) +
                             " without grammar::ListenerOf: the walk would skip its handlers");
    }
    return kInterest;
  }
};

}  // namespace grammar

// A reference to one life of a pooled object.
#pragma once

#include <cstdint>

namespace lumenwick {

template <class T>
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(T* obj) : _obj(obj), _life(obj ? obj->life() : 0) {}  // NOLINT(*-explicit-*)

  // Null once the pool has handed the object out again.
  T* get() const { return _obj && _obj->life() == _life ? _obj : nullptr; }

 private:
  T* _obj = nullptr;
  std::uint32_t _life = 0;
};

}  // namespace lumenwick

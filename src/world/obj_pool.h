// A fixed stock of world objects of one kind, whose live ones fill a prefix.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/resource_mgr.h"
#include "engine/backend/device.h"
#include "engine/engine.h"

namespace lumenwick {

template <class T>
class ObjPool {
 public:
  int Count() const { return _curobjnum; }
  int ObjAvailable() const { return static_cast<int>(_objlist.size()) - _curobjnum; }
  T& operator[](int index) const { return *_objlist[index]; }

  // Visits the live objects, among them those that the visits create.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (int i = 0; i < _curobjnum; ++i) visit(*_objlist[i]);
  }

  // Fills the pool up to `num` objects. Without a template of that name it stays as it is.
  void Init(std::string_view prefabname, std::size_t num) {
    while (Grow(prefabname, num)) continue;
  }

  // The same, a slice in each frame, so that the screen keeps moving.
  Routine InitProc(std::string prefabname, std::size_t num) {
    constexpr double kSliceSeconds = 0.006;
    double sliceStart = Engine::device().PreciseSeconds();
    while (Grow(prefabname, num)) {
      if (Engine::device().PreciseSeconds() - sliceStart <= kSliceSeconds) continue;
      co_await NextFrame();
      sliceStart = Engine::device().PreciseSeconds();
    }
  }

  // Hands out the next free object and passes `args` to its Init. Null when the pool is full.
  template <class... Args>
  T* Create(const Args&... args) {
    if (ObjAvailable() == 0) return nullptr;
    T& obj = *_objlist[_curobjnum++];
    obj.Enable();
    obj.Init(args...);
    return &obj;
  }

  void DeleteAll() {
    ForEach([](T& obj) {
      obj.Destroy();
      obj.Disable();
    });
    _curobjnum = 0;
  }

  // The sweep, which takes the destroyed objects back. It reorders the live ones.
  void Update() {
    for (int i = _curobjnum - 1; i >= 0; --i) {
      if (!_objlist[i]->IsDestroyed()) continue;
      _objlist[i]->Disable();
      std::swap(_objlist[i], _objlist[--_curobjnum]);
    }
  }

 private:
  // By one object; false when there is none to add.
  bool Grow(std::string_view prefabname, std::size_t num) {
    const ObjectTemplate* prefab = ResourceMgr.Prefab(prefabname);
    if (!prefab || _objlist.size() >= num) return false;
    _objlist.push_back(prefab->Instantiate<T>());
    return true;
  }

  std::vector<std::unique_ptr<T>> _objlist;
  int _curobjnum = 0;
};

}  // namespace lumenwick

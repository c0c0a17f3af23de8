// A label that takes its text from the localized texts.
#pragma once

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "engine/canvas/label.h"

namespace lumenwick {

class UILocalLabel final : public Label {
 public:
  explicit UILocalLabel(std::string_view textid) : _textid(textid) {}

  const std::string _textid;

 private:
  void OnEnable() override {
    style.font = SystemRoot::font();
    if (const std::string& local = ResourceMgr.LocalText(_textid); !local.empty()) SetText(local);
  }
};

}  // namespace lumenwick

/*
 * Works out the screen from the current page and the active dialogs, and logs it when it differs
 * from the last one noted.
 */
#include "ui/whereabouts.h"

#include "app/system_root.h"
#include "engine/log.h"
#include "ui/dialogs/dlg.h"

namespace lumenwick {

std::vector<UIDlg*> OpenDialogs() {
  std::vector<UIDlg*> open;
  for (const auto& ui : SystemRoot::instance->_uiroot.children()) {
    // Hidden dialogs stay among the children, so being present does not mean being open.
    if (!ui->IsActive()) continue;
    // Other kinds of nodes share this root and are passed over.
    if (auto* dialog = dynamic_cast<UIDlg*>(ui.get())) open.push_back(dialog);
  }
  return open;
}

std::string Whereabouts() {
  std::string place = SystemRoot::instance->cur_page;
  for (const UIDlg* dialog : OpenDialogs()) place += " " + dialog->name;
  return place;
}

void WhereaboutsLog::Update() {
  // Leaves _noted untouched, so the first screen after the start-up is still logged.
  if (SystemRoot::IsStartingUp()) return;
  const std::string place = SystemRoot::IsChangingPage() ? "fade" : Whereabouts();
  // Stores the new place and compares the old one in a single step, so a screen that stays is
  // logged once.
  if (std::exchange(_noted, place) != place) Log(eLogLevel::Note, "screen " + place);
}

}  // namespace lumenwick

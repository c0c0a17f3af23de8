// What the service's own two screens have in common: a heading over a list that is asked for anew
// each time it opens.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class ListStatus;

class ServiceOverlay : public UIDlg {
 protected:
  static constexpr float kRowWidth = 476;

  ServiceOverlay(std::string uiname, Caption title);

  // Empties the list for a new request, and returns the test of whether that is still the newest.
  std::function<bool()> BeginRequest();

  // The middle of a new last row of list().
  Vec2 NextRow(float height);
  Node& list() { return *_rows; }

  void EndRequest(std::string_view whenEmpty);

  Label* _heading;
  Label* _about;

 private:
  ScrollView* _view;
  Node* _rows;
  ListStatus* _status;
  float _height = 0;
  int _requests = 0;
};

}  // namespace lumenwick

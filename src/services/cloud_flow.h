// What lies between a cloud button and the service: signing in, and asking whether to go ahead.
#pragma once

#include "engine/node.h"

namespace lumenwick {

// A child of the dialog that has the buttons, so that its questions end with that dialog.
class CloudFlow final : public Node {
 public:
  void OnClickCloudSave();
  void OnClickCloudLoad();

 private:
  struct Direction {
    std::string_view question;  // a text's id
    void (*transfer)();
  };

  void OnDisable() override;

  void Begin(Direction direction);
  Routine WaitForSignIn(Direction direction);
  Routine Confirm(Direction direction);
  void SetWaiting(bool waiting);

  bool _waiting = false;  // for a sign-in, behind the connecting indicator
};

}  // namespace lumenwick

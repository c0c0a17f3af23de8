// What is done to all the tables at once.
#pragma once

namespace lumenwick {

void ClearTables();

}  // namespace lumenwick

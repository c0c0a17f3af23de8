// Tells a file that holds the game's tables alone from one that holds anything else.
#pragma once

#include <string_view>

#include "platform/database.h"

namespace lumenwick {

// Whether each table, index, view and trigger of the file is one that `tables` makes, and made as
// it makes it, columns and all: `tables` makes the game's tables in the schema that "{0}" names. A
// file may lack some of them, or all. Writes only to a database in memory, so that a file that is
// not ours can be set aside as it was found; not within a transaction, where nothing can be
// attached. Another program's view may never end, and its trigger may undo every write.
bool HoldsOnly(Database& database, std::string_view tables);

}  // namespace lumenwick

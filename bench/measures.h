#pragma once

#include "support/scratch_database.h"

// Each measure makes its own databases and prints its figures.

namespace crm {

// Of the program as a process, seen from outside.
void measureStart(Engine engine);
void measureIdling(Engine engine);

// Of its screens, worked with real key events.
void measureOpeningAList(Engine engine);
void measureGoingToTheEnd(Engine engine);
void measureLatestContacts(Engine engine);
void measureAttentionScreen(Engine engine);
void measureOpeningTransactions(Engine engine);
void measureInsert(Engine engine);
void measureMemoryGrowth(Engine engine);

} // namespace crm

// What must hold whatever the user does. Each function gives the first breach it finds, or "".
#pragma once

#include <string>

#include "support/Phone.h"

namespace varuno::test {

// Unique names and numbers, increasing Js, dates that follow from J0, and day lists in step with the lessons.
std::string breachInStore(const MyData& data);

// Apart from what is only noted in memory: typed buffers and the layout of the planning page.
std::string breachInFiles(const Phone& phone);

// A native field shows through whatever is drawn after it, so nothing may be.
std::string breachInFields(const Phone& phone);

}  // namespace varuno::test

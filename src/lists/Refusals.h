// Tells the user why a typed J was not taken.
#pragma once

#include "common/Context.h"
#include "lists/Texts.h"
#include "store/JEdits.h"

namespace varuno::lists {

// Silent for an accepted J and for an empty field.
void warnIfRefused(const Context& context, JOutcome outcome, const texts::OrderRefusals& wording);

}  // namespace varuno::lists

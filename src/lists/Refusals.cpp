/*
 * Picks the warning for a J that was refused: the calling screen words the four refusals about
 * order, while the limit has one text for all screens.
 */
#include "lists/Refusals.h"

namespace varuno::lists {

void warnIfRefused(const Context& context, JOutcome outcome, const texts::OrderRefusals& wording) {
    // Without a default, compilers that check enum switches can report an outcome that has no
    // case.
    switch (outcome) {
        case JOutcome::Accepted:
        case JOutcome::Empty: return;
        case JOutcome::SmallerThanPrevious: return context.warn(wording.smallerThanPrevious);
        case JOutcome::GreaterThanNext: return context.warn(wording.greaterThanNext);
        case JOutcome::EqualToNext: return context.warn(wording.equalToNext);
        case JOutcome::EqualToPrevious: return context.warn(wording.equalToPrevious);
        case JOutcome::AboveLimit: return context.warn(texts::aboveLimit);
    }
}

}  // namespace varuno::lists

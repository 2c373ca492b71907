#include "shell/ListRepairScreen.h"

#include "store/ListRepair.h"

namespace varuno::shell {

void repairLists(Group&, const Context& context, Action onDone) {
    finishListRepair(context.myData);
    context.shell.save(lessonFiles);
    onDone();
}

}  // namespace varuno::shell

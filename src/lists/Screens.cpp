/*
 * Opens the three screens for lists: each function has the shell open a menu screen and adds one
 * view to it, so callers need only a Context.
 */
#include "lists/Screens.h"

#include "lists/ListEditor.h"
#include "lists/ListsOverview.h"
#include "lists/NewListForm.h"

namespace varuno::lists {

void settings2(const Context& context) {
    context.shell.openMenuScreen().add<ListsOverview>(context);
}

void modifyJsInSettings(const Context& context, std::size_t listNumber) {
    context.shell.openMenuScreen().add<ListEditor>(context, listNumber);
}

void newListOfJs(const Context& context) {
    context.shell.openMenuScreen().add<NewListForm>(context);
}

}  // namespace varuno::lists

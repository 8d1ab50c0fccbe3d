#include "cross/screens/vx_sale_dialogs.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

void vx_SaleDialog::Close() {
    vx_Dialog::Close();
    if (showing.get() == this) showing = nullptr;
    world().destroy(&object());
}

bool vx_WordDefinationDialog::CloseShowing() {
    vx_WordDefinationDialog* open = _showing.get();
    if (!open) return false;
    _showing = nullptr;
    open->world().destroy(&open->object());
    return true;
}

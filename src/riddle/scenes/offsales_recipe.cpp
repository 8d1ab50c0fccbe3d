// "Riddle/Sales_Rid" as Riddle uses it: the shared sale template with the lottery wheel's offer
// beside the special offer's Sales, on the same texts and buttons. The offer starts disabled; the
// wheel enables it when it shows the template.

#include "riddle/offsales.h"
#include "riddle/scenes/riddle_scenes.h"
#include "services/sales.h"
#include "services/scenes/panel_recipes.h"

namespace riddle::scenes {

namespace {

engine::Object* buildSales(engine::World& w, engine::Object* parent, Theme theme) {
    engine::Object* root =
        services::scenes::buildSales(w, parent, services::scenes::PanelGame::Riddle, theme);
    const Sales* sale = root->getComponent<Sales>();
    auto* offer = root->addComponent<Offsales>();
    offer->setEnabled(false);
    offer->hint = sale->hints;
    offer->more = sale->more;
    offer->MoneyNow = sale->Moneynow;
    offer->MoneyLast = sale->Moneylast;
    engine::Handle<Offsales> self(offer);
    auto when = [self](void (Offsales::*step)()) {
        return [self, step] {
            if (Offsales* o = self.get(); o && o->enabled()) (o->*step)();
        };
    };
    if (engine::Object* buy = root->find("Body/Buy"))
        buy->getComponent<engine::Button>()->onClick.addPersistentListener(when(&Offsales::buy));
    if (engine::Object* close = root->find("Body/Close"))
        close->getComponent<engine::Button>()->onClick.addPersistentListener(
            when(&Offsales::OnCloseBtnClick));
    return root;
}

}  // namespace

void registerOffsalesTemplates(engine::World& world) {
    registerThemed(world, std::string("Dialog/") + Offsales::kName, &buildSales);
}

}  // namespace riddle::scenes

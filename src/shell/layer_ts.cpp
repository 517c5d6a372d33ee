/*
 * Fills in and closes the tip; without a txt node or its label, the text stays unchanged.
 */
#include "shell/layer_ts.h"

#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace qb {

void LayerTS::initStr(const std::string& t_str) {
    engine::Node* txt = node().findDeep("txt");
    if (!txt) return;
    if (auto* label = txt->get<engine::Label>()) label->text = t_str;
}

void LayerTS::btnTS_close() {
    node().destroy();
}

}  // namespace qb

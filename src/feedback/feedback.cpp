#include "feedback/feedback.h"

#include "feedback/efx.h"
#include "feedback/up_txt.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"

namespace qb {

using engine::Node;
using engine::Resources;
using engine::Vec3;

namespace {
constexpr float kNumberDepth = -30;  // in front of every actor (their depth is y - 5)

// Clones a template with no rotation at `pos`, kept as its local position under `parent`.
Node* place(const std::string& path, Node& parent, Vec3 pos) {
    Node* clone = Resources::spawn(path, parent, pos);
    if (clone) clone->rotation = 0;
    return clone;
}

UpTxt* number(const std::string& path, Node& parent, Vec3 pos) {
    Node* clone = place(path, parent, pos);
    return clone ? clone->get<UpTxt>() : nullptr;
}

const char* numberTemplate(int num_type) {
    switch (num_type) {
        case 0:
            return "Pre/up_txt";
        case 1:
            return "Pre/up_txt_b";
        case 2:
            return "Pre/up_txt_sk";
        case 3:
            return "Pre/up_txt_burn";
        default:
            return nullptr;
    }
}
}  // namespace

void Feedback::addNum(int t_num, Vec3 pos, int num_type) {
    const char* path = numberTemplate(num_type);
    if (!path) return;
    UpTxt* txt = number(path, n_.sp_layer, {pos.x, pos.y + 1, kNumberDepth});
    if (!txt) return;
    if (num_type == 2)
        txt->initTextEx("殺");
    else
        txt->initText(t_num, num_type == 1);
}

void Feedback::addNum2(Node& target, int t_num, Vec3 pos, bool is_zhong_ji) {
    if (UpTxt* txt = number("Pre/up_txt", target, {pos.x, pos.y, -1}))
        txt->initText(t_num, is_zhong_ji);
}

void Feedback::addEfx(const std::string& t_str, Vec3 pos, int index) {
    addEfx2(n_.sp_layer, t_str, pos, index);
}

void Feedback::addEfx2(Node& target, const std::string& t_str, Vec3 pos, int index) {
    Node* clone = place("Pre/" + t_str, target, pos);
    if (Efx* efx = clone ? clone->get<Efx>() : nullptr) efx->initEfx(t_str, index);
}

}  // namespace qb

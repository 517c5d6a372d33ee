/*
 * Supplies the wording for skills: fixed tables of titles, names and mastery effects, and two
 * functions that pick from them or build a description. Level indexes count from 0, while the
 * numbers in the texts count from 1. Both functions check the id themselves and answer an unknown
 * one with a placeholder or an empty string.
 */
#include "skills/skill_texts.h"

#include <cstddef>

namespace qb {

const std::array<std::array<std::string_view, 5>, 9> INFO_SKILL_N{{
    {"真氣外溢1", "真氣外溢2", "真氣外溢3", "x", "x"},
    {"真氣環繞1", "真氣環繞2", "真氣環繞3", "x", "x"},
    {"九陽入體·小", "九陽入體·大", "九陽入體·極", "x", "x"},
    {"傳火", "x", "x", "x", "x"},
    {"真氣護體", "x", "x", "x", "x"},
    {"燃燒", "x", "x", "x", "x"},
    {"真氣殺", "x", "x", "x", "x"},
    {"九陽破", "x", "x", "x", "x"},
    {"x", "x", "x", "x", "x"},
}};

const std::array<std::string_view, 9> CHOU_INFO0{
    "【真氣外溢】", "【真氣環繞】", "【九陽入體】", "【傳火】",   "【真氣護體】",
    "【燃燒】",     "【真氣殺】",   "【九陽破】",   "【真氣破】",
};

const std::array<std::string_view, 9> CHOU_INFO1{
    "擁有穿透功能",     "範圍傷害增加", "暴擊率提升30%", "爆炸機率100%",   "發動間隔降低為5秒",
    "敵人掉血速度增加", "秒殺機率提升", "傷害變為4倍",   "臨時攻擊力翻倍",
};

namespace {

constexpr std::array<int, 3> kCriticalPercent{10, 30, 50};  // by level index

bool known(int t_id) {
    return t_id >= 0 && t_id < static_cast<int>(INFO_SKILL_N.size());
}

std::string plainInfo(int t_id, int t_lv) {
    // Widened before adding, so that the largest int does not overflow; level index 2 reads as 3.
    const std::string n = std::to_string(static_cast<long long>(t_lv) + 1);
    switch (t_id) {
        case 0:
            return "人物發出" + n + "團火自動攻擊敵人。";
        case 1:
            return "以人物為圓心圍繞" + n + "個火，對敵人造成傷害。";
        case 2: {
            // Index 1 gives 30 percent; anything outside 0 to 2 falls back to the first entry, 10,
            // instead of reading past the array.
            const std::size_t i = t_lv >= 0 && t_lv < 3 ? static_cast<std::size_t>(t_lv) : 0;
            return "人物增加" + std::to_string(kCriticalPercent[i]) + "%的暴擊率。";
        }
        case 3:
            return "被九陽真氣打死的敵人有機率爆炸對周圍造成傷害。";
        case 4:
            return "每隔10秒形成一個5秒的保護罩不受傷害。";
        case 5:
            return "被九陽真氣打中的敵人會持續掉血直到死亡。";
        case 6:
            return "有機率直接殺死敵人小兵。";
        case 7:
            return "對boss傷害翻倍。";
        case 8:
            return "臨時攻擊力+3。";
        default:
            return "";
    }
}

}  // namespace

std::string skillTitle(int t_id, int t_lv) {
    // Skill 8 is answered before the level check, since its level has no cap and may pass 4.
    if (t_id == 8) return "真气破";
    if (!known(t_id) || t_lv < 0 || t_lv >= 5) return "x";
    return std::string(
        INFO_SKILL_N[static_cast<std::size_t>(t_id)][static_cast<std::size_t>(t_lv)]);
}

std::string getSkillInfo(const Profile& profile, int t_id, int t_lv) {
    if (!known(t_id)) return "";
    const auto id = static_cast<std::size_t>(t_id);
    std::string info = plainInfo(t_id, t_lv);
    // Only a stored 1 counts as mastered; the effect then follows on its own line.
    if (profile.skill_advance_lv[id] == 1)
        info += "\n<color=#00FF00>【已專精】" + std::string(CHOU_INFO1[id]) + "</color>";
    return info;
}

}  // namespace qb

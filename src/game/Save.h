// The save record: all progress of the player, stored as JSON text under "Save".
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Save {
    std::vector<int> miss_rezult;     // stars per campaign mission, 0 = never won
    std::vector<float> skill_eff;     // upgrade factor per line: poll, search, observation, experts, luck
    int key = 0;                      // keys, the rare currency
    int medal = 0;                    // medals, the common currency
    int review_status = 0;            // 0 open, 1 closed without reward, 2 rewarded
    int share_status = 0;
    int inst_status = 0;
    bool pl_level_open = false;       // own-game mode unlocked
    bool start_message = false;       // first-game welcome shown

    // Keys in field order, nothing else.
    std::string To_json() const;

    enum class Read { ok, repaired, unreadable };
    // Reads text into a record. Missing keys take their zero values, short arrays are completed
    // with the values of `fresh`, a field of the wrong kind takes the value of `fresh`; unknown
    // keys are ignored. Unreadable text (not a JSON object) leaves `out` as `fresh`.
    static Read From_json(std::string_view text, const Save& fresh, Save& out);
};

/*
 * Adds a name to the common rank row and leaves the row's data open to other code.
 */
#pragma once

#include "meta/rank/RankRow.h"
#include "services/account/Replies.h"

// One player's row.
class RankItem : public RankRow {
public:
    void Bind(Binder& binder) override;

    void Init(const RankLidtData& data);
    void ShowName(std::string_view name);

    RankLidtData _Data;

private:
    Handle<Text> Txt_Name;
};

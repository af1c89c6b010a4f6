/*
 * Adds a button to the common rank row and keeps the data last given to Init for its click.
 */
#pragma once

#include "meta/rank/RankRow.h"
#include "services/account/Replies.h"

class Button;

// One district's row.
class RankDistrictItem : public RankRow {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    void Init(const RankDistirctData& data);

private:
    void OnClick_Look();

    Handle<Button> Btn_Look;
    RankDistirctData _Data;
};

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Image;
class Text;

// What the rows of all boards show: a place, a district and a number of days.
class RankRow : public Component {
public:
    void Bind(Binder& binder) override;

    static std::string DaysText(int days);
    // A server's name, cut to what a row can hold.
    static std::string NameText(std::string_view name);

protected:
    void Show(int rank, int area, int days);

private:
    Handle<Text> Txt_Rank, Txt_Day, Txt_District;
    Handle<Image> Medal;
};

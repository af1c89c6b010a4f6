#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// One item in the report of a day-based expedition.
class TanSuoBackItem : public Component {
public:
    void Bind(Binder& binder) override;

    // An item id and its count.
    void Init(int nName, int nNumber);

private:
    Handle<Image> Icon;
    Handle<Text> txtName, txtNumber;
};

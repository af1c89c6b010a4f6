#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class RecycledGrid;
class Text;
class Toggle;
struct WuPingInfo;

// A cell of a RecycledGrid: a stack's picture, name and count. Selecting it asks for the item's details.
class GoodsCell : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    void Init(std::shared_ptr<WuPingInfo> wupin, int WupingIndex, bool selected);

    std::shared_ptr<WuPingInfo> Info;

protected:
    virtual void OnSelected(bool value);
    RecycledGrid& Owner() const;

    int mWupingIndex = 0;

private:
    Handle<Toggle> TogSelf;
    Handle<Image> Icon;
    Handle<Text> TxtName, TxtNumber;
};

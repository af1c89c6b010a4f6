#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;
struct WuPingInfo;

// The tile of every list of goods: picture, name and count, 205 pixels square.
class ListingItem : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Item/ListingItem";

    // A new tile that only displays, as the last child of `parent`.
    static ListingItem& Display(std::shared_ptr<WuPingInfo> stack, Node& parent);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

    // With `IsChange` it can be selected, in the toggle group above it; without, it only displays.
    void Init(std::shared_ptr<WuPingInfo> wuPingInfo, bool IsChange);

    Handle<Toggle> TogSelf;
    std::shared_ptr<WuPingInfo> wupinInfo;

protected:
    // By default the goods are picked for the shelf being stocked.
    virtual void OnSelected();

private:
    Handle<Image> Icon, GradeGlow;
    Handle<Text> TxtName, TxtNumber;
};

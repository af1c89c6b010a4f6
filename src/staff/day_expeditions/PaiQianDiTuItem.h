#pragma once

#include "engine/scene/Component.h"

class Text;
class Toggle;
struct DispatchData;

// The toggle of one map on offer.
class PaiQianDiTuItem : public Component {
public:
    void Bind(Binder& binder) override;

    // Null hides it.
    void InitData(const DispatchData* data);

    const DispatchData* mData = nullptr;
    Handle<Toggle> toggle;

private:
    Handle<Text> txtName;
};

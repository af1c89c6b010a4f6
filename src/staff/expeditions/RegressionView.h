#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct YuanGongInfo;

// The return window: opening it draws and pays a team's haul.
class RegressionView : public Component {
public:
    static inline Handle<RegressionView> Instance;

    void Init(int type, int PaiQianType);

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void In_Fill_On();
    void UpData_LevelDescrible();
    bool Is_Yuangong_KongXian() const;
    void OnClicl_Close();
    void OnClicl_Anew();
    void OnClick_Again();

    Handle<Text> Text_Name, Txt_Intro;
    Handle<Image> Img_Destination;
    Handle<Node> Play_Group, Content;
    Handle<Button> Btn_Close, Btn_Anew, Btn_Again;

    int _type = 1;                                        // the team
    int _PaiQianType = 1;                                 // its destination
    std::vector<std::shared_ptr<YuanGongInfo>> ItmeList;  // its members who are still on the roster
};

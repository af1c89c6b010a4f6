/*
 * Fills a panel with one member's table row; Init overwrites all five texts and the picture, so
 * the same panel serves one member after another, and the close button only hides it.
 */
#include "staff/roster/DetailPage.h"

#include "core/tables/Rows.h"
#include "core/util/Util.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void DetailPage::Bind(Binder& binder) {
    BIND(btnClose, txtName, txtAge, txtCareer, txtHobby, txtDesc, Icon);
}

void DetailPage::Awake() {
    btnClose->OnClick([this] { SetActive(false); });
}

void DetailPage::Init(const StaffNameData& data) {
    txtName->SetText(data.ChineseName);
    txtAge->SetText(data.age);
    txtCareer->SetText(data.career);
    txtHobby->SetText(data.hobby);
    txtDesc->SetText(data.introduce);
    Util::SetImage(&Icon->GetNode(), data.ArtPath);
}

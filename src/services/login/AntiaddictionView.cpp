#include "services/login/AntiaddictionView.h"

#include <charconv>

#include "core/audio/MusicHelper.h"
#include "core/flow/LoginUI.h"
#include "core/save/LocalDataMgr.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "services/Exchange.h"
#include "services/maker/MakerRecords.h"
#include "services/maker/MakerSDK.h"

namespace {

constexpr size_t kIdNumberLength = 18;
constexpr size_t kLongestMessage = 60;
// A backslash, the letter u and four hex digits.
constexpr size_t kEscapeLength = 6;

// Takes an escape off the front of the text, if one stands there.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
    unsigned unit = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    text.remove_prefix(kEscapeLength);
    return unit;
}

// Escapes are UTF-16, in which a rare character takes two.
char32_t CompleteCharacter(char32_t unit, std::string_view& text) {
    constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kEnd = 0xE000;
    if (unit < kHigh || unit >= kEnd) return unit;
    // Works on a copy, so that a following escape that does not complete the pair stays in the
    // text and is decoded by itself.
    std::string_view rest = text;
    const char32_t second = TakeEscape(rest).value_or(0);
    // A low half that comes first, or a high half without its partner, becomes the replacement
    // character. A missing second escape counts as 0, which is below the low range.
    if (unit >= kLow || second < kLow || second >= kEnd) return U'\uFFFD';
    text = rest;
    return 0x10000 + ((unit - kHigh) << 10) + (second - kLow);
}

void Refuse(std::string_view message) {
    Saves().bIsRealCheckAccept = false;
    // Decoded before it is cut, so the limit counts real characters and no escape is split.
    ShowPlainToast(FirstCharacters(AntiaddictionView::Unicode2String(message), kLongestMessage));
}

}  // namespace

void AntiaddictionView::Bind(Binder& binder) {
    BIND(Btn_OK, inputField_Name, inputField_Number);
}

void AntiaddictionView::Awake() {
    Btn_OK->OnClick(this, &AntiaddictionView::OnClick_OK);
    inputField_Name->OnChange([this](const std::string&) { CheckFields(); });
    inputField_Number->OnChange([this](const std::string&) { CheckFields(); });
    CheckFields();
}

void AntiaddictionView::CheckFields() {
    // Counts characters, not bytes.
    Btn_OK->SetInteractable(CharacterCount(inputField_Number->GetText()) == kIdNumberLength &&
                            !inputField_Name->GetText().empty());
}

void AntiaddictionView::OnClick_OK() {
    PlayClick();
    MakerSDK::RealNameCheck(inputField_Number->GetText(), inputField_Name->GetText(),
                            [form = Handle<AntiaddictionView>(this)](const std::string& reply) {
                                if (form) form->MakerRealNameCheck(reply);
                            });
}

void AntiaddictionView::MakerRealNameCheck(const std::string& reply) {
    // The reply has two possible shapes. One with data carries a verdict and closes the form
    // either way; otherwise it is read as a bare refusal.
    if (const auto verdict = ReadReply<MakerRealNameRe1>(reply, Secrecy::Secret); verdict && verdict->data) {
        Saves().bIsRealCheckAccept = verdict->data->can_entry_game == 1;
        if (!Saves().bIsRealCheckAccept) Refuse(verdict->msg);
        SetActive(false);
    } else if (const auto refusal = ReadReply<MakerRealNameRe>(reply, Secrecy::Secret)) {
        Refuse(refusal->msg);
        // Any other status leaves the form open for another try.
        if (refusal->status == kMakerSuccess) SetActive(false);
    } else {
        // A reply of neither shape leaves the form, the stored verdict and LOGINMASK as they were.
        return;
    }
    LoginUI::Instance->LOGINMASK->SetActive(false);
}

std::string AntiaddictionView::Unicode2String(std::string_view source) {
    std::string text;
    while (!source.empty()) {
        if (const auto unit = TakeEscape(source)) {
            text += EncodeUtf8(std::u32string(1, CompleteCharacter(*unit, source)));
        } else {
            // Copied byte by byte, so text that is already UTF-8 passes through unchanged.
            text += source.front();
            source.remove_prefix(1);
        }
    }
    return text;
}

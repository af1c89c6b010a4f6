#!/bin/sh
# Lines typed by hand at `playtest script -` come slowly, and a request under way meanwhile is answered all the same.
set -eu
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '{"IsFirstGame": false, "Guide_Node": [true, true, true, true, true]}' >"$folder/save.json"
{
    echo 'tap PrivacyAgreementView/Btn_OK'
    echo 'tap BtnLogin'
    # Longer than the stand-ins wait on a silent connection.
    sleep 2
    echo 'tap Btn_Save'
    echo 'until "存档上传云端成功" 60'
} | "$playtest" script - --data-dir "$folder/data" --save "$folder/save.json" --seed 1 >"$folder/answers"

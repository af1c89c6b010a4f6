/*
 * Shows one banner at a time, with a picture fetched over HTTP.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
struct HttpReply;

// The window of one banner.
class ActivityShow : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    void Show(const std::string& imgPath, std::string url);

private:
    void ShowPicture(const HttpReply& download);

    Handle<Image> img;
    Handle<Button> btnImg, close;
    // Set by Show before the picture arrives, and read at each click on it.
    std::string link_;
};

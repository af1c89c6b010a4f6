#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writes a JSON text value by value, in the order given, straight into the text: a save point writes the whole record
// each time, so no tree is built to be torn down again.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void PutNull();
    void Put(bool value);
    void Put(int value);
    void Put(std::int64_t value);
    void Put(float value);
    void Put(double value);
    void Put(const std::string& value);

    void BeginArray();
    void BeginObject();
    // Names the next value of the open object.
    void Key(std::string_view key);
    void End();

    std::string Text() const { return text_; }

private:
    class Scalars;

    // Before a value: the comma between an array's items. An object's members have theirs from Key.
    void Separate();
    void PutText(std::string_view value);

    std::string text_;
    std::unique_ptr<Scalars> scalars_;
    struct Open {
        bool isArray;
        bool empty = true;
    };
    std::vector<Open> open_;
};

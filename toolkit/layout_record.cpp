/*
 * Parses a JSON layout record into plain structs without creating any control. parseLayoutRecord
 * walks the form's keys and hands nested values to controlValue, fontValue and pictureValue, which
 * check types through textValue and intValue. An unknown key or a value of the wrong type ends the
 * parse with EReadError, so the caller gets a whole FormRecord or an exception. An absent key is
 * no error: its member stays as the struct initialises it.
 */
#include "toolkit/layout_record.h"

#include "core/exceptions.h"

#include <nlohmann/json.hpp>

namespace rose {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void fail(const std::string &what) {
    throw EReadError(what);
}

[[noreturn]] void unknownProperty(const std::string &key) {
    fail("Property " + key + " does not exist");
}

std::string textValue(const Json &value, const std::string &key) {
    // Checked first because get would otherwise throw the JSON library's own type error instead of
    // EReadError.
    if (!value.is_string())
        fail("Invalid property value: " + key);
    return value.get<std::string>();
}

int intValue(const Json &value, const std::string &key) {
    // Only numbers written as integers pass: 12 is taken, while 12.0 and "12" are refused.
    if (!value.is_number_integer())
        fail("Invalid property value: " + key);
    // Read as long long so that 3000000000 is still whole when the range check refuses it. The
    // limit of a million either way also leaves room for sums such as left + width in an int.
    const auto number = value.get<long long>();
    if (number < -1'000'000 || number > 1'000'000)
        fail("Invalid property value: " + key);
    return static_cast<int>(number);
}

Rgb colorValue(const Json &value, const std::string &key) {
    const auto color = colorByName(textValue(value, key));
    // textValue has already proved the value to be a string, so the get in the error message
    // cannot fail.
    if (!color)
        fail("Invalid property value: " + value.get<std::string>());
    return *color;
}

FontPitch pitchValue(const std::string &name) {
    if (name == "fpDefault")
        return FontPitch::Default;
    if (name == "fpFixed")
        return FontPitch::Fixed;
    if (name == "fpVariable")
        return FontPitch::Variable;
    fail("Invalid property value: " + name);
}

FontQuality qualityValue(const std::string &name) {
    static const std::pair<const char *, FontQuality> names[] = {
        {"fqDefault", FontQuality::Default},
        {"fqDraft", FontQuality::Draft},
        {"fqProof", FontQuality::Proof},
        {"fqNonAntialiased", FontQuality::NonAntialiased},
        {"fqAntialiased", FontQuality::Antialiased},
        {"fqClearType", FontQuality::ClearType},
    };
    // Names must match exactly, case included. There is no fallback to the default quality for an
    // unknown one.
    for (const auto &[text, quality] : names)
        if (name == text)
            return quality;
    fail("Invalid property value: " + name);
}

FontRequest fontValue(const Json &record) {
    if (!record.is_object())
        fail("Invalid property value: Font");
    // Starts from the defaults of FontRequest: a record with only Name and Height gives black
    // text, character set 1 and the natural stretch. The stretch has no key here, so a record
    // cannot set it.
    FontRequest font;
    // Nested keys are reported with their owner in front, as in "Property Font.Size does not
    // exist".
    for (const auto &[key, value] : record.items()) {
        if (key == "Name")
            font.name = textValue(value, key);
        else if (key == "Height")
            font.height = intValue(value, key);
        else if (key == "Color")
            font.color = colorValue(value, key);
        else if (key == "CharSet")
            font.charSet = intValue(value, key);
        else if (key == "Pitch")
            font.pitch = pitchValue(textValue(value, key));
        else if (key == "Quality")
            font.quality = qualityValue(textValue(value, key));
        else
            unknownProperty("Font." + key);
    }
    return font;
}

// Kind and Data are kept as text: no file is opened and the kind is not compared with anything
// here.
PictureRecord pictureValue(const Json &record) {
    if (!record.is_object())
        fail("Invalid property value: Picture");
    PictureRecord picture;
    for (const auto &[key, value] : record.items()) {
        if (key == "Kind")
            picture.kind = textValue(value, key);
        else if (key == "Data")
            picture.data = textValue(value, key);
        else
            unknownProperty("Picture." + key);
    }
    return picture;
}

ControlRecord controlValue(const Json &record) {
    if (!record.is_object())
        fail("Invalid stream format: a control is not an object");
    // Keys are not matched against the class, so OnClick on a label or Text on a button parses
    // without an error here.
    ControlRecord control;
    for (const auto &[key, value] : record.items()) {
        if (key == "Class")
            control.className = textValue(value, key);
        else if (key == "Name")
            control.name = textValue(value, key);
        else if (key == "Left")
            control.bounds.left = intValue(value, key);
        else if (key == "Top")
            control.bounds.top = intValue(value, key);
        else if (key == "Width")
            control.bounds.width = intValue(value, key);
        else if (key == "Height")
            control.bounds.height = intValue(value, key);
        else if (key == "Caption")
            control.caption = textValue(value, key);
        else if (key == "Text")
            control.text = textValue(value, key);
        else if (key == "Font")
            control.font = fontValue(value);
        else if (key == "ParentFont") {
            // Controls without a font of their own take the form's.
            if (!value.is_boolean())
                fail("Invalid property value: " + key);
        } else if (key == "TabOrder")
            control.tabOrder = intValue(value, key);
        else if (key == "OnClick")
            control.onClick = textValue(value, key);
        else if (key == "Picture")
            control.picture = pictureValue(value);
        else
            unknownProperty(key);
    }
    return control;
}

} // namespace

// Any name but these three, clNone included, gives nullopt, which colorValue turns into an error.
std::optional<Rgb> colorByName(std::string_view name) {
    if (name == "clFuchsia")
        return clFuchsia;
    if (name == "clWhite")
        return clWhite;
    if (name == "clOlive")
        return clOlive;
    return std::nullopt;
}

FormRecord parseLayoutRecord(std::string_view bytes) {
    // The false turns the parser's exceptions off: malformed text gives a discarded value, caught
    // by the next test and reported as EReadError.
    const Json document = Json::parse(bytes, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        fail("Invalid stream format: the layout record is not a JSON object");
    FormRecord form;
    // An ordered_json object keeps the record's key order, so of several bad keys the first one
    // written is reported.
    for (const auto &[key, value] : document.items()) {
        if (key == "Class")
            form.className = textValue(value, key);
        else if (key == "ToolkitVersion")
            textValue(value, key); // the writer's version stamp: no effect
        else if (key == "Name")
            form.name = textValue(value, key);
        else if (key == "Left")
            form.left = intValue(value, key);
        else if (key == "Top")
            form.top = intValue(value, key);
        else if (key == "ClientWidth")
            form.clientWidth = intValue(value, key);
        else if (key == "ClientHeight")
            form.clientHeight = intValue(value, key);
        else if (key == "Caption")
            form.caption = textValue(value, key);
        else if (key == "Color")
            form.color = colorValue(value, key);
        else if (key == "Controls") {
            // Without this test an object would be walked by its values and taken for a list of
            // controls.
            if (!value.is_array())
                fail("Invalid property value: " + key);
            // Controls are appended in array order, so the record's order survives in the result.
            for (const Json &control : value)
                form.controls.push_back(controlValue(control));
        } else
            unknownProperty(key);
    }
    return form;
}

} // namespace rose

#pragma once
#include <string>

// Markers that tell the editor how to draw a field. They carry no behaviour at run time.
namespace ZQV_Framework {

// Draw the field as a choice among the members of an enumeration class.
struct EnumerationAttribute {};
// Draw the field as a choice among the values of a plain enum.
struct EnumPopupAttribute {};
// Draw the field as a date.
struct DateAttribute {};
// Draw the field as a choice of layer.
struct LayerAttribute {};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A header line above a field.
struct CustomHeaderAttribute {
    std::string text;
    float spacing = 8;
    FontStyle style = FontStyle::Normal;

    CustomHeaderAttribute(std::string text_, FontStyle style_) : text(std::move(text_)), style(style_) {}
    CustomHeaderAttribute(std::string text_, float spacing_, FontStyle style_)
        : text(std::move(text_)), spacing(spacing_), style(style_) {}
};

}  // namespace ZQV_Framework

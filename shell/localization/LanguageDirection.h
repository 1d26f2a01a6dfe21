#pragma once

namespace Lexmere {

// The writing direction of a language.
enum class LanguageDirection { LeftToRight = 0, RightToLeft = 1 };

}  // namespace Lexmere

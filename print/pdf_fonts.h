// SPDX-License-Identifier: MIT
// The fonts of the PDF pages, found through fontconfig: DejaVu Sans and
// Serif for the Latin letters, and for the Tibetan script a font named on
// the command line or any installed font that covers Tibetan.  cairo
// embeds the glyphs used of each (a subset) in the file.
#pragma once

#include <pango/pangocairo.h>

#include <stdexcept>
#include <string>

namespace print {

// No font for the Tibetan script: the pages would show empty boxes.
class no_tibetan_font : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The Debian package of the Tibetan font the pages ask for.
inline constexpr const char* tibetan_font_package = "fonts-tibetan-machine";

class PdfFonts {
  public:
    // The Tibetan font: that of the file `font_file` when it is not empty
    // (it must cover Tibetan), else the first installed one that covers it,
    // by family name (Tibetan Machine Uni and the Noto Serif Tibetan first).
    // Throws no_tibetan_font when there is none, or when the file is not one
    // fontconfig can read, when `tibetan` (the pages hold Tibetan script).
    PdfFonts(const std::string& font_file, bool tibetan);
    ~PdfFonts();
    PdfFonts(const PdfFonts&) = delete;
    PdfFonts& operator=(const PdfFonts&) = delete;

    PangoFontMap* map() const { return map_; }
    const std::string& tibetan_family() const { return family_; }

  private:
    PangoFontMap* map_ = nullptr;
    std::string family_;
};

}  // namespace print

// SPDX-License-Identifier: MIT
#include "print/pdf_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace print {

namespace {

// Families preferred among those that cover Tibetan, in order; any other
// comes after them, by name.
constexpr std::array<std::string_view, 3> preferred = {"Tibetan Machine Uni", "Noto Serif Tibetan",
                                                       "Jomolhari"};

// Letters every Tibetan text of the pages uses: ka, ra, the tsheg, a
// subjoined letter, the vowel sign e and a digit.
constexpr std::array<FcChar32, 6> tibetan_letters = {0x0F40, 0x0F62, 0x0F0B, 0x0FB1, 0x0F7A, 0x0F22};

// All six sample letters must be in the font; a pattern without a character set counts as not
// covering Tibetan. The set belongs to the pattern and is not freed here.
bool covers_tibetan(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return std::all_of(tibetan_letters.begin(), tibetan_letters.end(),
                       [chars](FcChar32 c) { return FcCharSetHasChar(chars, c) == FcTrue; });
}

// Gives the first family name as a copy, so that it outlives the pattern, or an empty string when
// the pattern has none.
std::string family_of(FcPattern* font) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(family);
}

// Lists the configuration's fonts with an empty pattern, which matches every font, and keeps the
// families that cover Tibetan. A family with several styles may come up more than once, which does
// no harm since one name is returned.
std::string installed_tibetan_family(FcConfig* config) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    std::vector<std::string> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        if (covers_tibetan(fonts->fonts[i])) families.push_back(family_of(fonts->fonts[i]));
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // A nameless font must go before the sort: an empty string sorts ahead of the other unlisted
    // families, and the constructor would take it for no font at all.
    std::erase(families, std::string());
    // The place in the preferred list, or 3 for a family not in it: Jomolhari has 2 and so comes
    // before any unlisted name.
    const auto rank = [](const std::string& f) {
        return std::find(preferred.begin(), preferred.end(), f) - preferred.begin();
    };
    std::sort(families.begin(), families.end(), [&](const std::string& a, const std::string& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    return families.empty() ? std::string() : families.front();
}

}  // namespace

// The configuration is owned here until the font map takes it over. Each throw after loading
// destroys it first, since the destructor does not run for an object whose constructor throws.
PdfFonts::PdfFonts(const std::string& font_file, bool tibetan) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw no_tibetan_font("fontconfig found no configuration");
    if (!font_file.empty()) {
        const auto* file = reinterpret_cast<const FcChar8*>(font_file.c_str());
        int count = 0;
        FcPattern* font = FcFreeTypeQuery(file, 0, nullptr, &count);
        const bool usable = font && covers_tibetan(font) && !family_of(font).empty();
        if (usable) family_ = family_of(font);
        if (font) FcPatternDestroy(font);
        // The file is added to this configuration only once its first face has passed the check,
        // so that Pango can find the family by name without the font being installed.
        if (!usable || FcConfigAppFontAddFile(config, file) != FcTrue) {
            FcConfigDestroy(config);
            throw no_tibetan_font(font_file + " is no font with the Tibetan script");
        }
    } else if (tibetan) {
        family_ = installed_tibetan_family(config);
        if (family_.empty()) {
            FcConfigDestroy(config);
            throw no_tibetan_font(
                std::string("no installed font covers the Tibetan script; install the Debian "
                            "package ") +
                tibetan_font_package + " or give one with --font FILE");
        }
    }
    // The FreeType kind is asked for because the cast on the next line needs a font map built on
    // fontconfig.
    map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);
    FcConfigDestroy(config);  // the font map holds its own reference
}

PdfFonts::~PdfFonts() { g_object_unref(map_); }

}  // namespace print

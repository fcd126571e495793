// SPDX-License-Identifier: MIT
#include "print/cell_labels.h"

#include <algorithm>

#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"

namespace print {

namespace {

// The class that clamps a block to `lines` (k1 to k8), when fitted.
void append_lines_class(std::string& out, bool fitted, int lines) {
    // An unfitted label has no reckoned line counts, so it gets no clamp.
    if (!fitted) return;
    out += " k";
    // One character is enough because most_lines is 8: 3 lines give "k3", and a count of 0 gives
    // "k1".
    out += static_cast<char>('0' + std::clamp(lines, 1, most_lines));
}

// One label: on one line, or as its English block and its Tibetan block.
void append_label(std::string& out, const CellLabel& l, const TextFit& f, bool fitted) {
    const bool en = !l.text.en.empty();
    // Fitted, bo_lines of 0 means the Tibetan was cut for want of room; unfitted, it is just the
    // default of TextFit, so the Tibetan is kept.
    const bool bo = !l.text.bo.empty() && (f.one_line || f.bo_lines > 0 || !fitted);
    out += "<li class=\"";
    out += l.css;
    if (en && bo && !f.one_line) {
        out += " split\"><span class=\"en";
        append_lines_class(out, fitted, f.en_lines);
        out += "\">";
        out += l.en_html;
        out += "</span><span lang=\"bo\" class=\"bo";
        append_lines_class(out, fitted, f.bo_lines);
        out += "\">";
        append_escaped(out, l.text.bo);
        out += "</span></li>";
        return;
    }
    if (!en) out += " bo";
    // One block remains here, so the count comes from the script that is present.
    append_lines_class(out, fitted, f.one_line ? 1 : en ? f.en_lines : f.bo_lines);
    out += en ? "\">" : "\" lang=\"bo\">";
    if (en) out += l.en_html;
    if (en && bo) {
        out += ' ';
        append_tibetan(out, l.text.bo);
    }
    // The list item itself carries the lang attribute here, so the text needs only escaping.
    if (!en) append_escaped(out, l.text.bo);
    out += "</li>";
}

}  // namespace

void add_label(std::vector<CellLabel>& labels, std::string css, std::string_view en,
               std::string_view bo, bool latin, bool tibetan, bool bold, double extra) {
    CellLabel l{std::move(css), {}, {}};
    if (latin) {
        // The HTML is escaped but text.en stays plain, so that an ampersand is reckoned as one
        // letter and not as its entity.
        append_escaped(l.en_html, en);
        l.text.en = en;
    }
    if (tibetan) l.text.bo = bo;
    l.text.bold = bold;
    l.text.extra = extra;
    // Exactly one label is added even when both texts are empty; callers that go on to edit
    // labels.back() depend on this.
    labels.push_back(std::move(l));
}

void add_almanac(std::vector<CellLabel>& labels, const tsurphu::Day& day, bool latin,
                 bool tibetan) {
    const std::vector<std::string> en = almanac_lines(day, tsurphu::Script::latin);
    const std::vector<std::string> bo = almanac_lines(day, tsurphu::Script::tibetan);
    // Lines are paired by index, so the two scripts must list them in the same order; a surplus in
    // either is dropped.
    for (size_t i = 0; i < en.size() && i < bo.size(); ++i)
        add_label(labels, "almanac", en[i], bo[i], latin, tibetan);
}

void append_labels(std::string& out, const std::vector<CellLabel>& labels, double width,
                   double height) {
    if (labels.empty()) return;
    // (A room of no height leaves no label.)
    const bool fitted = width > 0;
    CellFit fit;
    if (fitted) {
        std::vector<CellText> texts;
        for (const CellLabel& l : labels) texts.push_back(l.text);
        fit = fit_cell(texts, width, height, label_gap);
    } else {
        // Default entries are shown with no line counts, so every label is written whole.
        fit.texts.resize(labels.size());
    }
    out += "<ul class=\"labels";
    if (fitted) {
        out += " z";
        // The step indexes label_sizes: "z0" is 7 pt, "z2" the 6 pt floor.
        out += static_cast<char>('0' + fit.step);
    }
    out += "\">";
    for (size_t i = 0; i < labels.size(); ++i)
        if (fit.texts[i].shown) append_label(out, labels[i], fit.texts[i], fitted);
    out += "</ul>";
}

}  // namespace print

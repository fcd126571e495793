// SPDX-License-Identifier: MIT
// The style of the printable pages, inline in every document.
//
// A landscape page per month (A4 or Letter: paper_style).  Black ink on white with one dark red
// and a pale gold that both print as clear greys: every mark is also drawn
// as text, a ring or a bar, so a black-and-white copy loses nothing.  Sizes
// are in points and millimetres, for paper; the western day number is set
// large enough to read across a room.  The page itself has no margin: its
// margins are each page's own padding, so that a browser finds no room for
// its header and footer (date, address, page number) over the heading.
#pragma once

#include <string>
#include <string_view>

#include "print/page_geometry.h"

namespace print {

inline constexpr std::string_view page_style = R"css(* { box-sizing: border-box; }
html { color: #1b1b1b; background: #fff; font-family: "DejaVu Sans", "Noto Sans", "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 9pt; line-height: 1.3; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; }
p { margin: 0; }
section.month { display: flex; flex-direction: column; overflow: hidden; break-after: page; page-break-after: always; break-inside: avoid; }
section.month:last-of-type { break-after: auto; page-break-after: auto; }
header { flex: none; display: flex; justify-content: space-between; align-items: flex-end; gap: 4mm; border-bottom: 0.7mm solid #7a1c1c; padding-bottom: 1mm; overflow: hidden; }
h1 { margin: 0; font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 30pt; line-height: 1.2; font-weight: bold; white-space: nowrap; }
h1 .year { font-weight: normal; color: #7a1c1c; }
header p.tibetan { min-width: 0; text-align: right; font-size: 6.5pt; }
header p.tibetan > span { display: block; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
p.tibetan .tradition { font-style: italic; color: #444; }
.bo { font-family: "Noto Serif Tibetan", "Tibetan Machine Uni", "Jomolhari", "Microsoft Himalaya", "Kailasa", serif; font-style: normal; font-weight: normal; font-size: 1.25em; line-height: 2.2; }
span.bo { vertical-align: -0.16em; }
.weeks { flex: 1 1 0; min-height: 0; display: grid; grid-template-columns: repeat(7, minmax(0, 1fr)); }
.weekday { display: flex; align-items: baseline; gap: 1mm; min-width: 0; padding: 0 1.6mm; border-bottom: 0.5mm solid #1b1b1b; font-size: 8pt; font-weight: bold; white-space: nowrap; overflow: hidden; }
.weekday .short { display: none; }
.weekday .tib { font-weight: normal; font-style: italic; color: #444; }
.weekday .tib.bo { font-style: normal; color: #1b1b1b; vertical-align: 0; }
.cell { position: relative; min-width: 0; min-height: 0; overflow: hidden; border-right: 0.3mm solid #6b6b6b; border-bottom: 0.3mm solid #6b6b6b; }
.cell:nth-child(7n+1) { border-left: 0.3mm solid #6b6b6b; }
.figures { display: flex; align-items: center; gap: 0.8mm; }
.civil { font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 18pt; font-weight: bold; line-height: 1.2; }
.moon { margin-left: auto; display: flex; align-items: center; gap: 0.8mm; min-width: 0; }
.lunar { display: inline-flex; flex: none; align-items: center; justify-content: center; min-width: 7.5mm; height: 7.5mm; padding: 0 0.8mm; border: 0.35mm solid #1b1b1b; border-radius: 3.75mm; font-size: 11pt; font-weight: bold; line-height: 1.2; }
.lunar.bo { font-size: 9pt; font-weight: normal; line-height: 2.2; vertical-align: 0; }
.lunar.doubled { border: 1mm double #1b1b1b; }
.twice { display: flex; flex-direction: column; align-items: flex-end; min-width: 0; overflow: hidden; font-size: 6pt; font-weight: bold; white-space: nowrap; }
.twice .bo { font-size: 7.5pt; vertical-align: 0; }
.phase { font-size: 12pt; }
.filler { background: #f2f2f2; color: #a0a0a0; }
.filler .civil { font-size: 15pt; font-weight: normal; }
.filler .lunar { min-width: 6.5mm; height: 6.5mm; font-size: 9pt; border-color: #a0a0a0; font-weight: normal; }
.filler .lunar.bo { font-size: 8pt; }
ul.labels { list-style: none; padding: 0; font-size: 7pt; }
ul.labels.z1 { font-size: 6.5pt; }
ul.labels.z2 { font-size: 6pt; }
ul.labels li, ul.labels li.split > span { display: -webkit-box; -webkit-box-orient: vertical; overflow: hidden; overflow-wrap: anywhere; }
ul.labels li:first-child { margin-top: 0; }
.k1 { -webkit-line-clamp: 1; } .k2 { -webkit-line-clamp: 2; } .k3 { -webkit-line-clamp: 3; } .k4 { -webkit-line-clamp: 4; }
.k5 { -webkit-line-clamp: 5; } .k6 { -webkit-line-clamp: 6; } .k7 { -webkit-line-clamp: 7; } .k8 { -webkit-line-clamp: 8; }
li.today { background: #1b1b1b; color: #fff; font-weight: bold; text-transform: uppercase; text-align: right; padding: 0 1.2mm; }
li.within { text-align: right; }
.omitted, li.within span.bo { border: 0.3mm dashed #1b1b1b; padding: 0 0.8mm; }
li.within.bo { width: fit-content; margin-left: auto; padding: 0 0.8mm; outline: 0.3mm dashed #1b1b1b; outline-offset: -0.3mm; }
li.new-year { padding: 0 1.2mm; background: #f3e3b3; box-shadow: inset 0 0 0 0.35mm #7a1c1c; color: #5e1010; font-weight: bold; }
li.begins { font-weight: bold; }
li.begins .month-name { font-weight: normal; font-style: italic; }
li.festival { color: #7a1c1c; font-style: italic; }
li.almanac { color: #444; }
.month-start::before, .legend .bar::before { content: ""; position: absolute; left: 0; top: 0; bottom: 0; width: 1.6mm; background: #7a1c1c; }
.losar { background: #fbf4dd; }
.today { outline: 1mm solid #1b1b1b; outline-offset: -1mm; }
footer.legend { flex: none; display: flex; align-items: center; gap: 3mm; overflow: hidden; font-size: 6pt; }
.legend .key { display: inline-flex; flex: 0 1 auto; align-items: center; gap: 1mm; min-width: 0; }
.legend .words { display: flex; flex-direction: column; min-width: 0; }
.legend .words > span { white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.legend .bo { font-size: 7.5pt; vertical-align: 0; }
.legend .civil { font-size: 13pt; }
.legend .lunar { min-width: 6.5mm; height: 6.5mm; font-size: 9pt; border-radius: 3.25mm; }
.legend .lunar.bo { font-size: 8pt; }
.legend .phase { font-size: 10pt; }
.legend .bar { position: relative; padding-left: 2.6mm; font-weight: bold; white-space: nowrap; }
section.opening { overflow: hidden; break-after: page; page-break-after: always; columns: 2; column-gap: 10mm; column-fill: auto; font-size: 7pt; }
section.opening h1 { column-span: all; margin-bottom: 2mm; white-space: normal; }
section.opening h1 .bo { font-size: 0.6em; }
section.opening h2 { font-family: "DejaVu Serif", "Noto Serif", Georgia, serif; font-size: 11pt; margin: 1.5mm 0 0.5mm; color: #7a1c1c; break-after: avoid; }
section.opening p.new-year { column-span: all; font-size: 10pt; margin-bottom: 1mm; }
section.opening table { border-collapse: collapse; width: 100%; }
section.opening td { padding: 0 1.5mm 0 0; vertical-align: top; border-bottom: 0.2mm solid #c8c8c8; }
section.opening td.when { white-space: nowrap; }
@media screen {
  html { background: #d9d9d9; }
  section.month { margin: 10mm auto; outline: 8mm solid #fff; background: #fff; }
}
)css";

// The family name of a font the document carries (--embed-font), first
// in the stack of .bo when present.
inline constexpr std::string_view embedded_font_family = "Tibetan embedded";

// The padding of a day's cell and the height of its figures (the western
// day and the lunar day's ring), in points; the labels have the rest.
inline constexpr double cell_pad_x = 1.6 * mm, cell_pad_y = 1 * mm;
inline constexpr double month_start_pad = 3 * mm;  // beside the month's bar
inline constexpr double figures_height = 8.8 * mm, labels_gap = 0.6 * mm, label_gap = 0.4 * mm;

// `points` in millimetres, as CSS takes them ("12.350mm").
std::string millimetres(double points);

// For the paper, after page_style: the page's size, its margins (each
// page's padding, so that a browser finds no room for its own header and
// footer), and the measures of a month page (print/page_geometry.h).
std::string paper_style(Paper paper);

// The room for the labels of a day's cell, in points, on a month page of
// `weeks` rows: what the cell's box leaves below the figures.
struct LabelRoom {
    double width, height;
};
LabelRoom label_room(Paper paper, int weeks, bool month_start);

}  // namespace print
